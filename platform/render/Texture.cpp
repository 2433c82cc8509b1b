/*
 * Keeps an image in one byte vector, together with an id and a revision that change with its
 * content. Constructors draw a fresh id except the move constructor, which carries over the id and
 * revision with the pixels. Assignment keeps the target's id and raises its revision instead.
 * Single-pixel access must pass contains before offsetOf, which checks nothing itself.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace engine {

Rgba8 Rgba8::fromColor(Vec4 color) {
  const auto channel = [](float value) {
    // 0.5 becomes 127.5 and rounds to 128. Clamping comes first, as 1.2 would otherwise give 306
    // and wrap to 50 in a byte.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
  };
  return {channel(color.x), channel(color.y), channel(color.z), channel(color.w)};
}

std::uint64_t Texture::nextId() {
  static std::atomic<std::uint64_t> next{1};
  // Relaxed order is enough: only the uniqueness of the number matters.
  return next.fetch_add(1, std::memory_order_relaxed);
}

Texture::Texture(const Texture& other)
    : id_(nextId()), width_(other.width_), height_(other.height_), pixels_(other.pixels_) {}

Texture& Texture::operator=(const Texture& other) {
  if (this == &other) return *this;
  width_ = other.width_;
  height_ = other.height_;
  pixels_ = other.pixels_;
  ++revision_;
  return *this;
}

Texture::Texture(Texture&& other) noexcept
    : id_(other.id_),
      revision_(other.revision_),
      width_(other.width_),
      height_(other.height_),
      pixels_(std::move(other.pixels_)) {
  // The moved-from texture is empty now: a new identity keeps a cache from reading it as the old one.
  other.id_ = nextId();
  other.width_ = other.height_ = 0;
}

Texture& Texture::operator=(Texture&& other) noexcept {
  if (this == &other) return *this;
  width_ = other.width_;
  height_ = other.height_;
  pixels_ = std::move(other.pixels_);
  ++revision_;
  other.id_ = nextId();
  other.width_ = other.height_ = 0;
  return *this;
}

Texture::Texture(int width, int height, Rgba8 fill)
    : id_(nextId()), width_(std::clamp(width, 0, kMaxSide)), height_(std::clamp(height, 0, kMaxSide)) {
  // Uses the sides already clamped above, so at most 8192 × 8192 × 4 = 268,435,456 bytes.
  pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * kChannels);
  this->fill(fill);
}

std::size_t Texture::offsetOf(int x, int y) const {
  // With a width of 10, pixel (3, 2) starts at (2 × 10 + 3) × 4 = 92.
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * kChannels;
}

Rgba8 Texture::pixel(int x, int y) const {
  if (!contains(x, y)) return {};
  const std::uint8_t* at = pixels_.data() + offsetOf(x, y);
  return {at[0], at[1], at[2], at[3]};
}

void Texture::setPixel(int x, int y, Rgba8 value) {
  if (!contains(x, y)) return;
  ++revision_;
  std::uint8_t* at = pixels_.data() + offsetOf(x, y);
  at[0] = value.r;
  at[1] = value.g;
  at[2] = value.b;
  at[3] = value.a;
}

void Texture::fill(Rgba8 value) {
  ++revision_;
  for (std::size_t i = 0; i < pixels_.size(); i += kChannels) {
    pixels_[i] = value.r;
    pixels_[i + 1] = value.g;
    pixels_[i + 2] = value.b;
    pixels_[i + 3] = value.a;
  }
}

}  // namespace engine
