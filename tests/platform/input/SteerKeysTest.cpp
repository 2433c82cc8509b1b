/*
 * Checks how SteerKeys turns a table of held keys into one push vector and how applyTo hands that
 * push to the axes of Input. Each slot holds a direction and whether it is down, so two slots may
 * share a direction.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/SteerKeys.h"

namespace engine {
namespace {

constexpr Vec2 kLeft{-1, 0};
constexpr Vec2 kRight{1, 0};
constexpr Vec2 kUp{0, 1};

TEST(SteerKeys, HeldKeysAddUpOppositesCancelAndTwinKeysPushOnce) {
  SteerKeys keys;
  keys.set(0, kLeft, true);
  keys.set(1, kLeft, true);  // the arrow and its letter
  keys.set(6, kUp, true);
  EXPECT_EQ(keys.push(), Vec2(-1, 1));
  // Two left keys against one right key give 0, not -1, because twin keys count once before
  // opposites cancel.
  keys.set(2, kRight, true);
  EXPECT_EQ(keys.push(), Vec2(0, 1));
  keys.set(2, kRight, false);
  keys.set(0, kLeft, false);
  EXPECT_EQ(keys.push(), Vec2(-1, 1)) << "the letter still holds left";
  keys.set(SteerKeys::kMaxKeys, kRight, true);  // outside the table: ignored
  EXPECT_EQ(keys.push(), Vec2(-1, 1));
}

TEST(SteerKeys, ReleasingAllStopsThePushOnTheInputAxes) {
  Input input;
  SteerKeys keys;
  keys.set(3, kRight, true);
  keys.set(6, kUp, true);
  keys.applyTo(input);
  input.beginFrame();
  EXPECT_EQ(input.axis("Horizontal"), 1.0f);
  EXPECT_EQ(input.axis("Vertical"), 1.0f);

  keys.releaseAll();
  // Axes keep their last value, so the zero push has to be applied again after releaseAll for the
  // movement to stop.
  keys.applyTo(input);
  input.beginFrame();
  EXPECT_EQ(input.axis("Horizontal"), 0.0f);
  EXPECT_EQ(input.axis("Vertical"), 0.0f);
}

}  // namespace
}  // namespace engine
