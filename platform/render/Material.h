#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace engine {

// How a surface looks: a colour multiplied with a texture. Several renderers share one material by
// handle, so a change (a new texture offset) shows on all of them. Texture coordinates are
// uv × mainTextureScale + mainTextureOffset, with (0, 0) the texture's bottom-left corner.
struct Material {
  std::string name{};
  // RGBA in [0, 1].
  Vec4 color{1.0f};
  // None draws the colour alone.
  std::shared_ptr<const Texture> mainTexture{};
  Vec2 mainTextureOffset{0.0f};
  Vec2 mainTextureScale{1.0f};
};

using MaterialHandle = std::shared_ptr<Material>;

}  // namespace engine
