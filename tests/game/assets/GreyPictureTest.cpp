/*
 * Checks greyPicture on a 3 by 2 texture, pixel by pixel.
 */
#include <gtest/gtest.h>

#include "game/assets/GreyPicture.h"

namespace game {
namespace {

// The gallery's preview: each pixel's brightness by the Rec. 601 weights, its see-through kept.
TEST(GreyPictureTest, EachPixelBecomesItsBrightnessInGreyWithItsAlpha) {
  engine::Texture picture(3, 2, {});
  picture.setPixel(0, 0, {255, 0, 0, 255});
  picture.setPixel(1, 0, {0, 255, 0, 128});
  picture.setPixel(2, 0, {0, 0, 255, 255});
  picture.setPixel(0, 1, {255, 255, 255, 255});
  picture.setPixel(1, 1, {10, 20, 30, 0});
  const engine::Texture grey = greyPicture(picture);
  ASSERT_EQ(grey.width(), 3);
  ASSERT_EQ(grey.height(), 2);
  // Red gives 0.299 * 255 = 76.2, so 76; green 149.7, which rounds up to 150; blue 29.1, so 29.
  // The fully transparent pixel keeps its level: 2.99 + 11.74 + 3.42 = 18.15, so 18. Pixel (2, 1)
  // is not set above and keeps the texture's fill.
  const struct {
    int x, y;
    std::uint8_t level, alpha;
  } cases[] = {{0, 0, 76, 255}, {1, 0, 150, 128}, {2, 0, 29, 255}, {0, 1, 255, 255}, {1, 1, 18, 0}, {2, 1, 0, 0}};
  for (const auto& c : cases) {
    const engine::Rgba8 pixel = grey.pixel(c.x, c.y);
    EXPECT_EQ(pixel.r, c.level) << c.x << "," << c.y;
    EXPECT_EQ(pixel.g, c.level);
    EXPECT_EQ(pixel.b, c.level);
    EXPECT_EQ(pixel.a, c.alpha);
  }
}

}  // namespace
}  // namespace game
