#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

// One pixel, 8 bits per channel.
struct Rgba8 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  // A colour with channels in [0, 1], clamped and rounded to the nearest step.
  static Rgba8 fromColor(Vec4 color);
  bool operator==(const Rgba8&) const = default;
};

// A CPU-side image: RGBA, 8 bits per channel, rows from top to bottom with no padding, as PNG files
// store them. Sides are bounded by kMaxSide so that no size read from outside can exhaust memory.
class Texture {
 public:
  static constexpr int kMaxSide = 8192;
  static constexpr int kChannels = 4;

  Texture() : id_(nextId()) {}
  // Sides outside [0, kMaxSide] are clamped into it.
  Texture(int width, int height, Rgba8 fill = {});
  // A copy is another image: it gets its own identity.
  Texture(const Texture& other);
  Texture& operator=(const Texture& other);
  Texture(Texture&& other) noexcept;
  Texture& operator=(Texture&& other) noexcept;

  // Unique among all textures of the run, so a GPU cache can key on it where an address could be
  // reused. The revision rises whenever the pixels may have changed, so the cache knows to upload.
  std::uint64_t id() const { return id_; }
  std::uint64_t revision() const { return revision_; }

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }

  // A pixel outside the image reads as transparent black; writing one changes nothing.
  Rgba8 pixel(int x, int y) const;
  void setPixel(int x, int y, Rgba8 value);
  void fill(Rgba8 value);

  // width × height × 4 bytes, row by row.
  std::span<const std::uint8_t> bytes() const { return pixels_; }
  // Writable access counts as a change.
  std::span<std::uint8_t> bytes() {
    ++revision_;
    return pixels_;
  }

 private:
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  std::size_t offsetOf(int x, int y) const;

  static std::uint64_t nextId();

  std::uint64_t id_;
  std::uint64_t revision_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
