#pragma once

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace engine {

// Draws `sprite` in the scene on the object's x-y plane, centred on its origin and multiplied by
// `color`, while enabled and active. A renderer without a sprite draws nothing. The picture takes a
// hundred of its pixels to the object's unit, or, when it fits the unit square, its longer side one
// unit whatever its pixels (a picture in a frame).
class SpriteRenderer : public Component {
 public:
  static constexpr float kPixelsPerUnit = 100.0f;

  SpriteHandle sprite;
  // RGBA in [0, 1].
  Vec4 color{1.0f};
  bool fitUnitSquare = false;

  // Width and height on the object's plane, before its scale.
  Vec2 drawnSize() const {
    if (!sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0) return Vec2(0.0f);
    const Vec2 pixels{static_cast<float>(sprite->rect.width), static_cast<float>(sprite->rect.height)};
    return fitUnitSquare ? pixels / std::max(pixels.x, pixels.y) : pixels / kPixelsPerUnit;
  }
};

}  // namespace engine
