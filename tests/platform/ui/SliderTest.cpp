/*
 * Checks that a slider clamps its value to its range when either one is set, and how the
 * normalized value follows from both.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/Engine.h"
#include "platform/ui/Slider.h"

namespace engine {
namespace {

class SliderTest : public ::testing::Test {
 protected:
  Engine engine_;
  Slider& slider_ = engine_.scene().create("Progress").add<Slider>();
};

TEST_F(SliderTest, ValueIsKeptInTheRange) {
  slider_.setRange(0.0f, 2.0f);
  struct Case {
    float set;
    float read;
  };
  for (const Case c :
       {Case{1.5f, 1.5f}, Case{-1.0f, 0.0f}, Case{3.0f, 2.0f}, Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
    SCOPED_TRACE(c.set);
    slider_.setValue(c.set);
    EXPECT_EQ(slider_.value(), c.read);
  }
  slider_.setValue(1.5f);
  // The value's share of the range: (1.5 - 0) / (2 - 0) = 0.75.
  EXPECT_FLOAT_EQ(slider_.normalizedValue(), 0.75f);
}

TEST_F(SliderTest, NarrowingTheRangeBringsTheValueIntoIt) {
  slider_.setValue(1.0f);
  slider_.setRange(0.0f, 0.5f);
  EXPECT_EQ(slider_.value(), 0.5f);
  // The minimum wins over a smaller maximum, leaving the empty range 2 to 2. The value 0.5 rises
  // to 2, and the normalized value reads 0 rather than dividing by zero.
  slider_.setRange(2.0f, 1.0f);
  EXPECT_EQ(slider_.maxValue(), 2.0f) << "a maximum below the minimum is raised to it";
  EXPECT_EQ(slider_.value(), 2.0f);
  EXPECT_EQ(slider_.normalizedValue(), 0.0f);
}

}  // namespace
}  // namespace engine
