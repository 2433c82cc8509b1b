/*
 * Feeds made-up frame intervals to a DynamicResolution and checks the render scale it settles on.
 * Frames are judged in windows of kWindowFrames: a slow window lowers the scale at once, while
 * raising it takes an unbroken run of quick windows. The floor bounds the scale from below and can
 * be moved while running. No clock is read, so the results depend on the intervals alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/DynamicResolution.h"

namespace engine {
namespace {

constexpr double kSixtyFps = 1000.0 / 60.0;
constexpr double kFortyFps = 25.0;

// `windows` whole windows of frames `intervalMs` apart.
void run(DynamicResolution& resolution, double intervalMs, int windows) {
  for (int i = 0; i < windows * DynamicResolution::kWindowFrames; ++i) resolution.addFrame(intervalMs);
}

TEST(DynamicResolutionTest, ScaleFollowsTheFrameTimes) {
  struct Step {
    double intervalMs;
    int windows;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    double scale;
  };
  const int up = DynamicResolution::kQuickWindowsToStepUp;
  // A step down is 0.1 and a step up 0.05. Two slow windows give 1.0, 0.9, 0.8; a full run of `up`
  // quick ones then gives 0.85, and one window fewer leaves 0.8. A window at 17.8 ms moves nothing
  // itself but sets the count of quick windows back to zero.
  const Case cases[] = {
      {"steady 60 fps keeps every pixel", {{kSixtyFps, 100}}, 1.0},
      {"one slow window steps down once", {{kFortyFps, 1}}, 0.9},
      {"slow frames step down to the floor and no further", {{kFortyFps, 20}}, DynamicResolution::kMinScale},
      {"stalls of a hidden page count for nothing", {{500.0, 10}}, 1.0},
      {"quick windows short of the run keep the lower scale", {{kFortyFps, 2}, {kSixtyFps, up - 1}}, 0.8},
      {"a long run of quick windows steps back up", {{kFortyFps, 2}, {kSixtyFps, up}}, 0.85},
      {"a middling window restarts the run",
       {{kFortyFps, 2}, {kSixtyFps, up - 1}, {17.8, 1}, {kSixtyFps, up - 1}},
       0.8},
      {"stepping up stops at every pixel", {{kFortyFps, 1}, {kSixtyFps, 10 * up}}, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DynamicResolution resolution;
    for (const Step& step : c.steps) run(resolution, step.intervalMs, step.windows);
    EXPECT_NEAR(resolution.scale(), c.scale, 1e-9);
  }
}

TEST(DynamicResolutionTest, NeverGoesBelowItsFloor) {
  DynamicResolution resolution;
  resolution.setFloor(0.75);
  run(resolution, kFortyFps, 10);
  // The steps go 0.9, 0.8 and then stop at 0.75, because a full third step would land on 0.7,
  // under the floor.
  EXPECT_DOUBLE_EQ(resolution.scale(), 0.75);
  // A screen whose floor rises (a lower pixel ratio) is drawn at that floor at once.
  resolution.setFloor(0.9);
  EXPECT_DOUBLE_EQ(resolution.scale(), 0.9);
  // A floor under kMinScale is raised to kMinScale.
  resolution.setFloor(0.1);
  EXPECT_DOUBLE_EQ(resolution.floor(), DynamicResolution::kMinScale);
}

TEST(DynamicResolutionTest, TellsWhenTheScaleChanged) {
  DynamicResolution resolution;
  int changes = 0;
  for (int i = 0; i < DynamicResolution::kWindowFrames * 3; ++i) changes += resolution.addFrame(kFortyFps) ? 1 : 0;
  EXPECT_EQ(changes, 3);
  for (int i = 0; i < DynamicResolution::kWindowFrames * 3; ++i) changes += resolution.addFrame(kSixtyFps) ? 1 : 0;
  // The three quick windows are too few for a step up, so the count stays at the three changes of
  // the slow windows.
  EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace engine
