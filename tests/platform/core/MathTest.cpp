/*
 * Pins down the conventions of the rotation helpers by turning axis constants and comparing the
 * results with vectors worked out by hand. Forward is +Z, right is +X and up is +Y, and angles are
 * in degrees. Code that builds or reads rotations depends on these signs and on the order of the
 * axes.
 */
#include <gtest/gtest.h>

#include "platform/core/Math.h"

namespace {

using engine::Vec3;

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Math, PositiveYawTurnsForwardTowardRightAndPositivePitchTurnsItDown) {
  expectNear(engine::fromEuler({0, 90, 0}) * engine::kForward, {1, 0, 0});
  expectNear(engine::fromEuler({90, 0, 0}) * engine::kForward, {0, -1, 0});
  expectNear(engine::fromEuler({0, 0, 90}) * engine::kRight, {0, 1, 0});
}

TEST(Math, EulerAnglesApplyZThenXThenY) {
  const engine::Quat composed = engine::fromEuler({30, 45, 60});
  // A quaternion product applies its rightmost factor first, so this reads Z, then X, then Y. Two
  // axes are compared below because one alone would not show a wrong turn about itself.
  const engine::Quat manual =
      engine::fromEuler({0, 45, 0}) * engine::fromEuler({30, 0, 0}) * engine::fromEuler({0, 0, 60});
  expectNear(composed * engine::kRight, manual * engine::kRight);
  expectNear(composed * engine::kForward, manual * engine::kForward);
}

TEST(Math, EulerRoundTripGivesAnglesInZeroTo360) {
  struct Case {
    Vec3 in;
    Vec3 out;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},    {{10, 20, 30}, {10, 20, 30}},   {{-10, -20, -30}, {350, 340, 330}},
      {{0, 450, 0}, {0, 90, 0}}, {{80, 200, 10}, {80, 200, 10}}, {{0, 359.5f, 0}, {0, 359.5f, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
    // The tolerance is in degrees here, wider than for unit vectors.
    expectNear(engine::toEuler(engine::fromEuler(c.in)), c.out, 2e-3f);
  }
}

TEST(Math, LookRotationPointsForwardAtTheDirectionWithWorldUpAsUp) {
  const engine::Quat q = engine::lookRotation({1, 0, 1});
  expectNear(q * engine::kForward, glm::normalize(Vec3(1, 0, 1)));
  EXPECT_NEAR(engine::yawOf(q), 45.0f, 1e-3f);
  expectNear(engine::lookRotation({0, 0, -1}) * engine::kUp, {0, 1, 0});
  // Facing -X is a yaw of -90, reported as 270.
  EXPECT_NEAR(engine::yawOf(engine::lookRotation({-1, 0, 0})), 270.0f, 1e-3f);
  // Straight up is parallel to world up, so the up vector cannot settle the roll; only forward is
  // checked.
  expectNear(engine::lookRotation({0, 1, 0}) * engine::kForward, {0, 1, 0});
  expectNear(engine::lookRotation({0, 0, 0}) * engine::kForward, {0, 0, 1});
}

TEST(Math, DeltaAngleTakesTheShortWay) {
  EXPECT_FLOAT_EQ(engine::deltaAngle(350, 10), 20);
  // Going up from 10 to 350 is 340 degrees, so the short way is 20 back.
  EXPECT_FLOAT_EQ(engine::deltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(engine::wrapDegrees(-90), 270);
}

}  // namespace
