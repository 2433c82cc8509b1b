#pragma once

#include <utility>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectBox.h"

namespace engine {

enum class FillMethod {
  // The whole sprite, whatever the fill amount.
  None,
  // From the left edge, the fill amount of the width.
  Horizontal,
  // Clockwise from the top, the fill amount of a full turn.
  Radial,
};

// A sprite drawn over its rect, tinted by a color, optionally only in part: the fill amount,
// always within [0, 1], is the part shown by the fill method. No sprite draws a plain rectangle of
// the color.
class Image : public RectBox {
 public:
  const SpriteHandle& sprite() const { return sprite_; }
  void setSprite(SpriteHandle sprite) { sprite_ = std::move(sprite); }
  Vec4 color() const { return color_; }
  void setColor(Vec4 color) { color_ = color; }

  float fillAmount() const { return fillAmount_; }
  // Clamped to [0, 1]; not a number reads as 0.
  void setFillAmount(float amount);
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod method) { fillMethod_ = method; }

 private:
  SpriteHandle sprite_;
  Vec4 color_{1.0f};
  float fillAmount_ = 1.0f;
  FillMethod fillMethod_ = FillMethod::None;
};

}  // namespace engine
