#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace test {

// Relative luminance of an sRGB colour, as the contrast rule for text defines it.
inline float luminance(engine::Vec3 srgb) {
  const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(srgb.x) + 0.7152f * linear(srgb.y) + 0.0722f * linear(srgb.z);
}

inline float contrastRatio(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

inline engine::Vec3 rgbOf(engine::Rgba8 p) { return engine::Vec3(p.r, p.g, p.b) / 255.0f; }

// How a text in `rect` (pixels from the top left: x, y, width, height) of `picture` stands out: the
// contrast between its ink, the pixels of one of `inks` (the colours it is written in), and what
// lies just outside its strokes (an outline, a shadow, or whatever is behind). From each ink pixel
// the search steps outward in four directions past the anti-aliased edge to the first pixel that
// is steady (about the same as the next one out); the median of those is what is behind. The worst
// ink counts. Nothing when no ink shows, as for a text hidden under another element.
inline std::optional<float> textContrast(const engine::Texture& picture, engine::Vec4 rect,
                                         std::span<const engine::Vec3> inks) {
  constexpr int kLeastInkPixels = 12;
  constexpr float kInkTolerance = 10.0f / 255.0f;
  constexpr float kSteady = 6.0f / 255.0f;
  constexpr int kLongestStep = 10;
  constexpr float kMostInkShare = 0.6f;
  const int left = std::max(0, static_cast<int>(rect.x));
  const int top = std::max(0, static_cast<int>(rect.y));
  const int right = std::min(picture.width(), static_cast<int>(rect.x + rect.z));
  const int bottom = std::min(picture.height(), static_cast<int>(rect.y + rect.w));
  const auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < picture.width() && y < picture.height(); };
  const auto gap = [](engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = glm::abs(a - b);
    return std::max({d.x, d.y, d.z});
  };
  std::optional<float> worst;
  for (const engine::Vec3 ink : inks) {
    const auto isInk = [&](int x, int y) { return gap(rgbOf(picture.pixel(x, y)), ink) <= kInkTolerance; };
    int inkPixels = 0;
    std::vector<float> behind;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        if (!isInk(x, y)) continue;
        ++inkPixels;
        const int directions[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& d : directions) {
          for (int step = 1; step < kLongestStep; ++step) {
            const int px = x + d[0] * step;
            const int py = y + d[1] * step;
            if (!inside(px, py) || !inside(px + d[0], py + d[1])) break;
            if (isInk(px, py)) break;  // inside the same stroke: another ink pixel looks from there
            const engine::Vec3 here = rgbOf(picture.pixel(px, py));
            if (gap(here, rgbOf(picture.pixel(px + d[0], py + d[1]))) <= kSteady) {
              behind.push_back(luminance(here));
              break;
            }
          }
        }
      }
    }
    if (inkPixels < kLeastInkPixels) continue;
    // A text in the colour of all that is behind it shows no edge at all: strokes never fill most
    // of their rect, so ink that does is the background itself.
    const int area = std::max(right - left, 0) * std::max(bottom - top, 0);
    float around = luminance(ink);
    if (static_cast<float>(inkPixels) <= static_cast<float>(area) * kMostInkShare && !behind.empty()) {
      std::nth_element(behind.begin(), behind.begin() + behind.size() / 2, behind.end());
      around = behind[behind.size() / 2];
    }
    const float ratio = contrastRatio(luminance(ink), around);
    worst = worst ? std::min(*worst, ratio) : ratio;
  }
  return worst;
}

}  // namespace test
