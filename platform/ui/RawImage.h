#pragma once

#include <memory>
#include <utility>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectBox.h"

namespace engine {

// A whole texture (a photo, a render target's pixels) drawn over its rect, tinted by a color.
class RawImage : public RectBox {
 public:
  const std::shared_ptr<const Texture>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }
  Vec4 color() const { return color_; }
  void setColor(Vec4 color) { color_ = color; }

 private:
  std::shared_ptr<const Texture> texture_;
  Vec4 color_{1.0f};
};

}  // namespace engine
