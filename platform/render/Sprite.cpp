/*
 * Builds shared, immutable sprites, clipping the requested rectangle to the texture once so that
 * readers need not check it again.
 */
#include "platform/render/Sprite.h"

#include <algorithm>

namespace engine {

SpriteHandle Sprite::create(std::string name, std::shared_ptr<const Texture> texture) {
  // Measured before the texture is moved from on the next line.
  const Rect whole = texture ? Rect{0, 0, texture->width(), texture->height()} : Rect{};
  return create(std::move(name), std::move(texture), whole);
}

SpriteHandle Sprite::create(std::string name, std::shared_ptr<const Texture> texture, Rect rect) {
  const int width = texture ? texture->width() : 0;
  const int height = texture ? texture->height() : 0;
  const int left = std::clamp(rect.x, 0, width);
  const int top = std::clamp(rect.y, 0, height);
  // Clamping from `left` keeps the width from going negative: x -10 and width 30 on a 64-pixel
  // texture give 0 to 20.
  const int right = std::clamp(rect.x + std::max(rect.width, 0), left, width);
  const int bottom = std::clamp(rect.y + std::max(rect.height, 0), top, height);
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->texture = std::move(texture);
  sprite->rect = {left, top, right - left, bottom - top};
  return sprite;
}

}  // namespace engine
