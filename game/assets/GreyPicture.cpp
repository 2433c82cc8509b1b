#include "game/assets/GreyPicture.h"

#include <cstdint>
#include <span>

namespace game {

engine::Texture greyPicture(const engine::Texture& picture) {
  engine::Texture grey(picture.width(), picture.height());
  const std::span<const std::uint8_t> from = picture.bytes();
  const std::span<std::uint8_t> to = grey.bytes();
  // Byte by byte: made for every level at start-up, before the first frame.
  for (std::size_t at = 0; at + engine::Texture::kChannels <= from.size(); at += engine::Texture::kChannels) {
    // Rec. 601 weights, in integers scaled by 1000.
    const auto level =
        static_cast<std::uint8_t>((299 * from[at] + 587 * from[at + 1] + 114 * from[at + 2] + 500) / 1000);
    to[at] = to[at + 1] = to[at + 2] = level;
    to[at + 3] = from[at + 3];
  }
  return grey;
}

}  // namespace game
