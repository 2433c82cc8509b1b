#pragma once

#include <algorithm>

#include "platform/core/Math.h"

namespace engine {

// The reference screen that layouts are drawn for, and the scale that fits it to a screen area:
// at least the reference width and kLeastLayoutHeight units fit, so a phone taller than the
// reference shows more height and a tablet more width. Canvases lay out by it, and cameras use it
// to turn a strip reserved in layout units into pixels.
inline constexpr Vec2 kReferenceResolution{1080.0f, 1920.0f};
// The least height in layout units that a screen-space canvas shows, however wide its area.
inline constexpr float kLeastLayoutHeight = 1600.0f;

// Screen pixels per layout unit of a canvas that lays out in `area` pixels.
inline float layoutScaleFor(Vec2 area) {
  return std::min(area.x / kReferenceResolution.x, area.y / kLeastLayoutHeight);
}

}  // namespace engine
