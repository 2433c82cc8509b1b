#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace test {

// A part of a picture in pixels, rows counted from the top as the picture stores them.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 1 << 30;
  int bottom = 1 << 30;
};

struct Hsv {
  float hue = 0.0f;  // degrees
  float saturation = 0.0f;
  float value = 0.0f;
};

inline Hsv toHsv(engine::Vec3 rgb) {
  const float high = std::max({rgb.x, rgb.y, rgb.z});
  const float low = std::min({rgb.x, rgb.y, rgb.z});
  const float span = high - low;
  Hsv hsv{0.0f, high > 0.0f ? span / high : 0.0f, high};
  if (span <= 0.0f) return hsv;
  if (high == rgb.x)
    hsv.hue = 60.0f * std::fmod((rgb.y - rgb.z) / span + 6.0f, 6.0f);
  else if (high == rgb.y)
    hsv.hue = 60.0f * ((rgb.z - rgb.x) / span + 2.0f);
  else
    hsv.hue = 60.0f * ((rgb.x - rgb.y) / span + 4.0f);
  return hsv;
}

// Whether a pixel shows `colour` as a lit surface would: the same hue for a vivid colour, whatever
// the light does to its brightness; about the same grey level for a black, grey or white one.
inline bool showsColour(engine::Rgba8 pixel, engine::Vec3 colour) {
  const Hsv want = toHsv(colour);
  const Hsv got = toHsv(engine::Vec3(pixel.r, pixel.g, pixel.b) / 255.0f);
  if (want.saturation < 0.3f) {
    // Greys: little colour in the pixel, measured as the channel spread, and about the same level.
    const float spread = got.saturation * got.value;
    return spread < 0.06f && std::abs(got.value - want.value) < 0.12f;
  }
  const float hueGap = std::abs(std::fmod(got.hue - want.hue + 540.0f, 360.0f) - 180.0f);
  return hueGap < 14.0f && got.saturation > 0.35f && got.value > 0.25f;
}

template <typename Test>
int countPixels(const engine::Texture& picture, const PixelBox& box, Test&& test) {
  int count = 0;
  for (int y = std::max(box.top, 0); y < std::min(box.bottom, picture.height()); ++y) {
    for (int x = std::max(box.left, 0); x < std::min(box.right, picture.width()); ++x) {
      if (test(picture.pixel(x, y))) ++count;
    }
  }
  return count;
}

inline int pixelsShowing(const engine::Texture& picture, engine::Vec3 colour, const PixelBox& box = {}) {
  return countPixels(picture, box, [&](engine::Rgba8 pixel) { return showsColour(pixel, colour); });
}

// Pixels that differ between two pictures of one size by more than a little in some channel.
inline int pixelsChanged(const engine::Texture& before, const engine::Texture& after) {
  int count = 0;
  for (int y = 0; y < std::min(before.height(), after.height()); ++y) {
    for (int x = 0; x < std::min(before.width(), after.width()); ++x) {
      const engine::Rgba8 a = before.pixel(x, y);
      const engine::Rgba8 b = after.pixel(x, y);
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24) ++count;
    }
  }
  return count;
}

// How many distinct colours a picture holds, counted up to `enough`: a flat or nearly flat image
// has a handful.
inline std::size_t distinctColours(const engine::Texture& picture, std::size_t enough = 1000) {
  std::set<std::uint32_t> seen;
  for (int y = 0; y < picture.height() && seen.size() < enough; ++y) {
    for (int x = 0; x < picture.width() && seen.size() < enough; ++x) {
      const engine::Rgba8 p = picture.pixel(x, y);
      seen.insert(std::uint32_t{p.r} << 16 | std::uint32_t{p.g} << 8 | p.b);
    }
  }
  return seen.size();
}

}  // namespace test
