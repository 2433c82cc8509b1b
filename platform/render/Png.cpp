#include "platform/render/Png.h"

#include <fmt/format.h>

#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>

// Only PNG is read or written, from and to memory.
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

// The browser build has no libdeflate and keeps the writer's own deflate.
#ifndef __EMSCRIPTEN__
#include <libdeflate.h>

#include <cstdlib>

namespace {

// The PNG writer's own deflate is several times slower than libdeflate at its fastest level, and
// the photo is written while the game runs. The writer frees the result with free().
unsigned char* fastDeflate(unsigned char* data, int length, int* outLength, int /*quality*/) {
  *outLength = 0;
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(1);
  if (!compressor) return nullptr;
  const std::size_t bound = libdeflate_zlib_compress_bound(compressor, static_cast<std::size_t>(length));
  auto* out = static_cast<unsigned char*>(std::malloc(bound));
  const std::size_t written =
      out ? libdeflate_zlib_compress(compressor, data, static_cast<std::size_t>(length), out, bound) : 0;
  libdeflate_free_compressor(compressor);
  if (written == 0) {
    std::free(out);
    return nullptr;
  }
  *outLength = static_cast<int>(written);
  return out;
}

}  // namespace

#define STBIW_ZLIB_COMPRESS fastDeflate
#endif
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {

namespace {

void appendBytes(void* context, void* data, int size) {
  auto& out = *static_cast<std::vector<std::byte>*>(context);
  const auto* first = static_cast<const std::byte*>(data);
  out.insert(out.end(), first, first + size);
}

struct DeclaredSize {
  std::uint32_t width;
  std::uint32_t height;
};

std::uint32_t bigEndian32(std::span<const std::byte> bytes) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | std::to_integer<std::uint32_t>(bytes[i]);
  return value;
}

// The size in the header that every PNG file opens with: the signature, then the IHDR chunk with
// width and height. Read here so that the size is checked before the decoder allocates for it.
std::optional<DeclaredSize> declaredSize(std::span<const std::byte> bytes) {
  constexpr std::array<unsigned char, 16> kOpening{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                   0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  constexpr std::size_t kSizeEnd = kOpening.size() + 8;
  if (bytes.size() < kSizeEnd) return std::nullopt;
  for (std::size_t i = 0; i < kOpening.size(); ++i) {
    if (std::to_integer<unsigned char>(bytes[i]) != kOpening[i]) return std::nullopt;
  }
  return DeclaredSize{bigEndian32(bytes.subspan(kOpening.size())), bigEndian32(bytes.subspan(kOpening.size() + 4))};
}

struct StbFree {
  void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

}  // namespace

std::vector<std::byte> encodePng(const Texture& image) {
  std::vector<std::byte> out;
  if (image.empty()) return out;
  // Photos are written while the game runs: no per-row filter search and the fastest deflate
  // level cost a somewhat larger file, not frames.
  stbi_write_force_png_filter = 0;
  const int stride = image.width() * Texture::kChannels;
  if (stbi_write_png_to_func(&appendBytes, &out, image.width(), image.height(), Texture::kChannels,
                             image.bytes().data(), stride) == 0) {
    out.clear();
  }
  return out;
}

std::optional<Texture> decodePng(std::span<const std::byte> bytes, std::string_view source, Log& log) {
  const auto fail = [&](std::string_view fault) {
    log.error(fmt::format("{}: {}", source, fault));
    return std::nullopt;
  };
  const std::optional<DeclaredSize> size = declaredSize(bytes);
  if (!size) return fail("not a PNG image");
  if (size->width > Texture::kMaxSide || size->height > Texture::kMaxSide) {
    return fail(fmt::format("PNG image of {} x {} pixels is larger than the limit of {} x {}", size->width,
                            size->height, Texture::kMaxSide, Texture::kMaxSide));
  }
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return fail("PNG file too large");

  int width = 0;
  int height = 0;
  int channels = 0;
  const std::unique_ptr<stbi_uc, StbFree> pixels(stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                                                       static_cast<int>(bytes.size()), &width, &height,
                                                                       &channels, Texture::kChannels));
  if (!pixels) return fail(fmt::format("damaged PNG image ({})", stbi_failure_reason()));

  Texture image(width, height);
  std::memcpy(image.bytes().data(), pixels.get(), image.bytes().size());
  return image;
}

}  // namespace engine
