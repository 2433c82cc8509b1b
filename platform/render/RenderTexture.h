#pragma once

#include "platform/render/Texture.h"

namespace engine {

// An off-screen target a camera renders into. The renderer leaves the colour of its last render in
// pixels(), read back so the caller can encode or show it; the depth buffer stays with the renderer.
class RenderTexture {
 public:
  RenderTexture(int width, int height, int depthBits = 24) : pixels_(width, height), depthBits_(depthBits) {}

  int width() const { return pixels_.width(); }
  int height() const { return pixels_.height(); }
  int depthBits() const { return depthBits_; }

  const Texture& pixels() const { return pixels_; }
  // For renderers: where a render into this target leaves its colour.
  Texture& pixels() { return pixels_; }

 private:
  Texture pixels_;
  int depthBits_;
};

}  // namespace engine
