#include "game/assets/GreyPicture.h"

#include <cstdint>

namespace game {

engine::Texture greyPicture(const engine::Texture& picture) {
  engine::Texture grey(picture.width(), picture.height());
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const engine::Rgba8 colour = picture.pixel(x, y);
      // Rec. 601 weights, in integers scaled by 1000.
      const auto level = static_cast<std::uint8_t>((299 * colour.r + 587 * colour.g + 114 * colour.b + 500) / 1000);
      grey.setPixel(x, y, {level, level, level, colour.a});
    }
  }
  return grey;
}

}  // namespace game
