#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "platform/render/Texture.h"

namespace engine {

// Told about a picture as it is read: its size once, then every row, top first.
class PngRowSink {
 public:
  virtual ~PngRowSink() = default;
  virtual void size(int width, int height) = 0;
  virtual void row(int y, std::span<const Rgba8> pixels) = 0;
};

struct PngRowsResult {
  int width = 0;
  int height = 0;
  std::string fault;  // empty when every row was read
};

// The most pixel data a picture may inflate to: the rows of a 4096 x 4096 RGBA picture with their
// filter bytes. Deeper pictures of that size are refused rather than read for twice as long (in the
// page, where the data is inflated whole, held in twice the memory).
inline constexpr std::size_t kMaxPngPixelBytes = std::size_t{4096} * (1 + std::size_t{4096} * 4);

// Reads the PNG file `file` (any colour type and bit depth, not interlaced) into RGBA rows for
// `sink`, with no full-size image in between: the data is inflated a few hundred kilobytes of rows
// at a time, ahead of the rows being worked on, and its size is bounded by kMaxPngPixelBytes,
// checked first. The image data chunks are gathered in place, so `file` is changed. A picture
// wider or taller than `maxSide`, cut short or damaged gets a one-sentence fault; the sink has then
// seen some rows or none, never all.
PngRowsResult readPngRows(std::span<std::byte> file, int maxSide, PngRowSink& sink);

}  // namespace engine
