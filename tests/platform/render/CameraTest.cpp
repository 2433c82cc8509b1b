/*
 * Checks two adjustments a camera makes to the shape of the screen: widening the vertical field of
 * view on narrow screens, and turning a strip reserved at the bottom from canvas units into
 * pixels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"

namespace engine {
namespace {

// Half the visible width at distance 1: the tangent of half the vertical angle gives half the
// height, and the aspect turns it into width.
float halfWidthTan(const Camera& camera, float aspect) {
  return std::tan(glm::radians(camera.fieldOfViewAt(aspect)) / 2) * aspect;
}

TEST(Camera, ANarrowerScreenThanTheDesignWidensTheFieldToKeepTheWidth) {
  Engine engine;
  Camera& camera = engine.scene().create("Eye").add<Camera>();
  camera.fieldOfView = 60.0f;
  EXPECT_FLOAT_EQ(camera.fieldOfViewAt(0.45f), 60.0f) << "no design shape, no change";

  camera.designAspect = 9.0f / 16.0f;
  // At 9:16 the half width is 0.577 * 0.5625 = 0.325; keeping it at 0.45 takes a field of about
  // 71.6 degrees.
  EXPECT_NEAR(halfWidthTan(camera, 0.45f), halfWidthTan(camera, 9.0f / 16.0f), 1e-5f) << "a tall phone";
  EXPECT_GT(camera.fieldOfViewAt(0.45f), 60.0f);
  EXPECT_FLOAT_EQ(camera.fieldOfViewAt(9.0f / 16.0f), 60.0f);
  EXPECT_FLOAT_EQ(camera.fieldOfViewAt(0.75f), 60.0f) << "a wider screen already shows the width";
}

TEST(Camera, AReservedStripIsItsCanvasUnitsInPixelsOfTheScreen) {
  Engine engine;
  Camera& camera = engine.scene().create("Eye").add<Camera>();
  EXPECT_EQ(camera.reservedPixels({540, 960}), 0);
  camera.reservedBottom = 170.0f;
  EXPECT_EQ(camera.reservedPixels({540, 960}), 85) << "half the reference size";
  // 170 * 1.28 = 217.6, rounded to the nearest pixel.
  EXPECT_EQ(camera.reservedPixels({1536, 2048}), 218) << "a tablet: 2048 / 1600 pixels a unit";
  camera.reservedBottom = 1e6f;
  EXPECT_EQ(camera.reservedPixels({100, 100}), 99) << "never the whole screen";
}

}  // namespace
}  // namespace engine
