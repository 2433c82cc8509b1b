#include "platform/render/Inflate.h"

#include <algorithm>
#include <climits>
#include <vector>

#ifdef __EMSCRIPTEN__
// The browser build has no streaming inflater; the image reader's own inflate is built in Png.cpp.
#include <stb_image.h>

#include <new>
#else
#include <isa-l/igzip_lib.h>

#include <array>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

// Inflated whole at the start, then handed out from the one buffer.
struct InflatedPieces::State {
  std::unique_ptr<std::uint8_t[]> bytes;
  std::size_t total = 0;
  std::size_t piece = 0;
  std::size_t handed = 0;
};

InflatedPieces::InflatedPieces(std::span<const std::byte> compressed, std::size_t total, std::size_t piece)
    : state_(std::make_unique<State>()) {
  state_->piece = piece;
  if (compressed.size() > static_cast<std::size_t>(INT_MAX) || total > static_cast<std::size_t>(INT_MAX)) return;
  // Left uninitialised: the inflater writes every byte or nothing is handed out.
  std::unique_ptr<std::uint8_t[]> bytes(new (std::nothrow) std::uint8_t[total]);
  if (!bytes) return;
  const int made =
      stbi_zlib_decode_buffer(reinterpret_cast<char*>(bytes.get()), static_cast<int>(total),
                              reinterpret_cast<const char*>(compressed.data()), static_cast<int>(compressed.size()));
  if (made != static_cast<int>(total)) return;
  state_->bytes = std::move(bytes);
  state_->total = total;
}

InflatedPieces::~InflatedPieces() = default;

std::span<std::uint8_t> InflatedPieces::next() {
  State& s = *state_;
  const std::size_t length = std::min(s.piece, s.total - s.handed);
  if (!s.bytes || length == 0) return {};
  const std::span<std::uint8_t> out(s.bytes.get() + s.handed, length);
  s.handed += length;
  return out;
}

#else

// A thread inflates up to two pieces ahead of the one in use, so the caller's work on a piece and
// the inflating of the next run side by side; where no thread can be had, each piece is inflated
// when it is asked for.
struct InflatedPieces::State {
  static constexpr std::size_t kBuffers = 3;

  inflate_state stream{};  // the inflating side's alone
  std::array<std::vector<std::uint8_t>, kBuffers> buffers;
  std::size_t total = 0;
  std::size_t piece = 0;
  std::size_t count = 0;  // pieces in all

  std::mutex mutex;
  std::condition_variable changed;
  std::size_t made = 0;    // pieces inflated
  std::size_t handed = 0;  // pieces handed out; the last of them is in use
  bool failed = false;
  bool stopping = false;
  std::thread worker;

  std::size_t length(std::size_t k) const { return std::min(piece, total - k * piece); }
  bool inflatePiece(std::size_t k);
  void inflateAhead();
};

bool InflatedPieces::State::inflatePiece(std::size_t k) {
  std::vector<std::uint8_t>& out = buffers[k % kBuffers];
  stream.next_out = out.data();
  stream.avail_out = static_cast<std::uint32_t>(length(k));
  while (stream.avail_out > 0) {
    const std::uint32_t before = stream.avail_out;
    if (isal_inflate(&stream) != ISAL_DECOMP_OK || stream.avail_out == before) return false;
  }
  if (k + 1 < count || stream.block_state == ISAL_BLOCK_FINISH) return true;
  // The end, and the checksum after it, must follow at once: one byte more is a fault.
  std::uint8_t more = 0;
  stream.next_out = &more;
  stream.avail_out = 1;
  return isal_inflate(&stream) == ISAL_DECOMP_OK && stream.avail_out == 1 && stream.block_state == ISAL_BLOCK_FINISH;
}

void InflatedPieces::State::inflateAhead() {
  for (std::size_t k = 0; k < count; ++k) {
    {
      // Piece k goes where piece k - kBuffers was, which is free once the one after it is in use.
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return stopping || k + 1 < handed + kBuffers; });
      if (stopping) return;
    }
    const bool inflated = inflatePiece(k);
    {
      const std::lock_guard lock(mutex);
      if (inflated) {
        made = k + 1;
      } else {
        failed = true;
      }
    }
    changed.notify_all();
    if (!inflated) return;
  }
}

InflatedPieces::InflatedPieces(std::span<const std::byte> compressed, std::size_t total, std::size_t piece)
    : state_(std::make_unique<State>()) {
  State& s = *state_;
  if (compressed.size() > UINT32_MAX || piece == 0 || piece > UINT32_MAX || total == 0) {
    s.failed = true;
    return;
  }
  isal_inflate_init(&s.stream);
  s.stream.crc_flag = ISAL_ZLIB;
  // The library reads the input only; its field is not const.
  s.stream.next_in = const_cast<std::uint8_t*>(reinterpret_cast<const std::uint8_t*>(compressed.data()));
  s.stream.avail_in = static_cast<std::uint32_t>(compressed.size());
  s.total = total;
  s.piece = std::min(piece, total);
  s.count = (total + s.piece - 1) / s.piece;
  for (std::size_t b = 0; b < std::min(State::kBuffers, s.count); ++b) s.buffers[b].resize(s.piece);
  if (s.count == 1) return;
  try {
    s.worker = std::thread([&s] { s.inflateAhead(); });
  } catch (const std::system_error&) {
    // Inflated piece by piece on the caller's thread instead.
  }
}

std::span<std::uint8_t> InflatedPieces::next() {
  State& s = *state_;
  std::unique_lock lock(s.mutex);
  const std::size_t k = s.handed;
  if (k >= s.count) return {};
  if (s.worker.joinable()) {
    s.changed.wait(lock, [&] { return s.made > k || s.failed; });
  } else if (!s.failed) {
    s.failed = !s.inflatePiece(k);
    if (!s.failed) s.made = k + 1;
  }
  if (s.made <= k) return {};
  s.handed = k + 1;
  lock.unlock();
  s.changed.notify_all();
  return {s.buffers[k % State::kBuffers].data(), s.length(k)};
}

InflatedPieces::~InflatedPieces() {
  if (!state_ || !state_->worker.joinable()) return;
  {
    const std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  state_->changed.notify_all();
  state_->worker.join();
}

#endif

}  // namespace engine
