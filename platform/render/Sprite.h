#pragma once

#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace engine {

struct Sprite;
// Sprites are assets: images, sprite renderers and lists of pictures share one by handle.
using SpriteHandle = std::shared_ptr<const Sprite>;

// A rectangle of a texture to show as a picture. The rectangle is in pixels from the texture's
// top-left corner and always lies inside the texture.
struct Sprite {
  struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
  };

  std::string name{};
  std::shared_ptr<const Texture> texture{};
  Rect rect{};

  // The whole of `texture`.
  static SpriteHandle create(std::string name, std::shared_ptr<const Texture> texture);
  // `rect` clipped to the texture; a null texture gives an empty rectangle.
  static SpriteHandle create(std::string name, std::shared_ptr<const Texture> texture, Rect rect);
};

}  // namespace engine
