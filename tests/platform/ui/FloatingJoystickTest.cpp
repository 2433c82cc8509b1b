/*
 * Checks the stick through its two inputs, a direct hold() and a finger driven by the test scene,
 * and what becomes of both when its object is deactivated. Every test builds its own scene, so no
 * hold or press carries over. In the finger tests down() comes first, because a moveTo() steers
 * only a press that the stick itself took.
 */
#include <gtest/gtest.h>

#include "platform/ui/FloatingJoystick.h"
#include "tests/platform/ui/UiTestScene.h"

namespace engine {
namespace {

constexpr Vec2 kAwayFromButtons{300.0f, 400.0f};

TEST(FloatingJoystick, HoldingGoesThroughTheSameRimAndDeadZone) {
  struct Case {
    const char* name;
    Vec2 hold;
    Vec2 expected;
  };
  // (2, 0) is cut to length 1 and (-0.6, 0.8) already has length 1, so it passes unchanged. (0.06,
  // 0.05) is about 0.078 long, under the dead zone of 0.1, and reads zero.
  const Case cases[] = {
      {"inside", {0.5f, -0.25f}, {0.5f, -0.25f}},
      {"past the rim", {2.0f, 0.0f}, {1.0f, 0.0f}},
      {"on the rim", {-0.6f, 0.8f}, {-0.6f, 0.8f}},
      {"inside the dead zone", {0.06f, 0.05f}, {0.0f, 0.0f}},
  };
  test::UiTestScene scene;  // dead zone 0.1
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene.joystick->hold(c.hold);
    EXPECT_NEAR(scene.joystick->horizontal(), c.expected.x, 1e-6f);
    EXPECT_NEAR(scene.joystick->vertical(), c.expected.y, 1e-6f);
  }
  scene.joystick->release();
  EXPECT_EQ(scene.joystick->direction(), Vec2(0.0f));
  EXPECT_FALSE(scene.joystick->shown());
}

TEST(FloatingJoystick, InactiveJoystickReadsZeroAndIsLetGo) {
  test::UiTestScene scene;
  SceneObject& stick = scene.joystick->object();
  scene.joystick->hold({1.0f, 0.0f});
  EXPECT_EQ(scene.joystick->direction(), Vec2(1.0f, 0.0f));

  stick.setActive(false);
  EXPECT_EQ(scene.joystick->direction(), Vec2(0.0f));
  EXPECT_FALSE(scene.joystick->shown());
  scene.joystick->hold({0.0f, 1.0f});
  EXPECT_EQ(scene.joystick->direction(), Vec2(0.0f)) << "an inactive stick cannot be held";

  // Nothing is held anew here, so a zero now shows the old hold was dropped and not merely masked
  // while inactive.
  stick.setActive(true);
  EXPECT_EQ(scene.joystick->direction(), Vec2(0.0f)) << "deactivating let the stick go";
}

TEST(FloatingJoystick, InactiveJoystickTakesNoPress) {
  test::UiTestScene scene;
  SceneObject& stick = scene.joystick->object();
  stick.setActive(false);
  scene.down(kAwayFromButtons);
  scene.moveTo(kAwayFromButtons + Vec2(80.0f, 0.0f));
  EXPECT_FALSE(scene.joystick->shown());

  stick.setActive(true);
  scene.moveTo(kAwayFromButtons + Vec2(90.0f, 0.0f));
  EXPECT_EQ(scene.joystick->direction(), Vec2(0.0f)) << "the finger went down before the stick was there";
  scene.up();

  scene.down(kAwayFromButtons);
  scene.moveTo(kAwayFromButtons + Vec2(80.0f, 0.0f));
  EXPECT_NEAR(scene.joystick->horizontal(), 0.8f, 1e-6f) << "the next press is its own";
}

TEST(FloatingJoystick, DeactivatingMidDragLetsGoUntilTheNextPress) {
  test::UiTestScene scene;
  SceneObject& stick = scene.joystick->object();
  scene.down(kAwayFromButtons);
  scene.moveTo(kAwayFromButtons + Vec2(0.0f, 50.0f));
  EXPECT_NEAR(scene.joystick->vertical(), 0.5f, 1e-6f);

  // The finger stays down across both calls, so its later move to 70 pixels must not pick the
  // stick up again.
  stick.setActive(false);
  stick.setActive(true);
  scene.moveTo(kAwayFromButtons + Vec2(0.0f, 70.0f));
  EXPECT_EQ(scene.joystick->direction(), Vec2(0.0f));
  EXPECT_FALSE(scene.joystick->shown());
}

}  // namespace
}  // namespace engine
