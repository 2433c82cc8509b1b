#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace engine {

// The zlib stream `compressed`, which must inflate to exactly `total` bytes, handed out a piece of
// `piece` bytes at a time (the last may be shorter), in order: a large picture's rows are worked on
// while they are still in the cache, and where the stream can be read in pieces they are never all
// held at once.
class InflatedPieces {
 public:
  InflatedPieces(std::span<const std::byte> compressed, std::size_t total, std::size_t piece);
  InflatedPieces(const InflatedPieces&) = delete;
  InflatedPieces& operator=(const InflatedPieces&) = delete;
  ~InflatedPieces();

  // The next piece, the caller's to change until the next call. Empty when the stream is damaged,
  // ends early or holds more than `total` bytes (the last piece comes only once the stream is
  // known to end there, checksum and all), and after the last.
  std::span<std::uint8_t> next();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
