#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace engine {

// Draws `sprite` in the scene on the object's x-y plane, multiplied by `color`, while enabled and
// active. A renderer without a sprite draws nothing.
class SpriteRenderer : public Component {
 public:
  SpriteHandle sprite;
  // RGBA in [0, 1].
  Vec4 color{1.0f};
};

}  // namespace engine
