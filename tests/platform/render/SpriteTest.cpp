/*
 * Checks that creating a sprite cuts the asked rectangle down to the part its texture covers,
 * takes the whole texture when no rectangle is given, and gives a default rectangle without a
 * texture.
 */
#include "platform/render/Sprite.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SpriteTest, RectIsClippedToTheTexture) {
  const auto atlas = std::make_shared<const Texture>(64, 32);
  struct Case {
    const char* name;
    Sprite::Rect asked;
    Sprite::Rect kept;
  };
  // A start before the edge shortens the size too: -4 with size 8 ends at 4, leaving 0 to 4.
  const Case cases[] = {
      {"inside", {8, 4, 16, 8}, {8, 4, 16, 8}},
      {"past the right and bottom", {56, 24, 16, 16}, {56, 24, 8, 8}},
      {"before the left and top", {-4, -4, 8, 8}, {0, 0, 4, 4}},
      {"wholly outside", {100, 100, 5, 5}, {64, 32, 0, 0}},
      {"negative size", {10, 10, -5, 3}, {10, 10, 0, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Sprite::create("Tile", atlas, c.asked)->rect, c.kept);
  }
  EXPECT_EQ(Sprite::create("Whole", atlas)->rect, (Sprite::Rect{0, 0, 64, 32}));
  EXPECT_EQ(Sprite::create("None", nullptr)->rect, Sprite::Rect{});
}

}  // namespace
}  // namespace engine
