/*
 * Turns a wanted walking direction in the world into the stick position that would steer there, as
 * seen from a heading. One table varies the heading and the direction; a second test leaves the
 * heading out.
 */
#include <gtest/gtest.h>

#include "app/session/WalkSteering.h"
#include "platform/engine/Engine.h"

namespace {

using engine::Vec2;
using engine::Vec3;

struct Case {
  const char* name;
  Vec3 headingEuler;  // degrees
  Vec3 direction;
  Vec2 stick;
};

TEST(WalkSteering, TheStickIsTheWantedDirectionSeenFromTheHeading) {
  // The expected stick has length one or zero: a direction of 5 ahead gives 1, and (-1, -1) is
  // divided by the square root of 2, giving -0.7071 on both axes.
  const Case cases[] = {
      {"level heading, straight ahead", {0, 0, 0}, {0, 0, 5}, {0, 1}},
      {"level heading, to the right", {0, 0, 0}, {2, 0, 0}, {1, 0}},
      {"level heading, diagonal back left", {0, 0, 0}, {-1, 0, -1}, {-0.70710678f, -0.70710678f}},
      {"turned right: world +x is ahead", {0, 90, 0}, {3, 0, 0}, {0, 1}},
      {"turned right: world +z is to the left", {0, 90, 0}, {0, 0, 1}, {-1, 0}},
      {"turned around", {0, 180, 0}, {0, 0, 1}, {0, -1}},
      {"pitched down: only the heading's yaw counts", {40, 90, 0}, {3, 0, 0}, {0, 1}},
      {"height difference is ignored", {0, 0, 0}, {0, 7, 1}, {0, 1}},
      {"nothing to walk", {0, 0, 0}, {0, 3, 0}, {0, 0}},
  };
  engine::Engine engine;
  engine::Transform& heading = engine.scene().create("Heading").transform();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    heading.setEulerAngles(c.headingEuler);
    const Vec2 stick = app::stickToward(c.direction, &heading);
    EXPECT_NEAR(stick.x, c.stick.x, 1e-5f);
    EXPECT_NEAR(stick.y, c.stick.y, 1e-5f);
  }
}

TEST(WalkSteering, WithoutAHeadingTheStickFollowsTheWorldAxes) {
  // The direction has length 5, so -4 / 5 = -0.8 and 3 / 5 = 0.6.
  const Vec2 stick = app::stickToward({-4, 0, 3}, nullptr);
  EXPECT_NEAR(stick.x, -0.8f, 1e-6f);
  EXPECT_NEAR(stick.y, 0.6f, 1e-6f);
}

}  // namespace
