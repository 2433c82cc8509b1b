#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/RealTimePacer.h"

namespace {

using engine::RealTimePacer;

struct Paced {
  int frames = 0;
  double gameSeconds = 0.0;  // the frame times handed to the game, summed
  float longestFrame = 0.0f;
};

// A display calling back at every refresh for `seconds`, as a browser's animation frames do, with
// a deterministic jitter of up to half a millisecond either way.
Paced atDisplayRate(double hertz, int targetFps, double seconds) {
  RealTimePacer pacer;
  Paced paced;
  const int refreshes = static_cast<int>(seconds * hertz);
  for (int k = 0; k <= refreshes; ++k) {
    const double jitter = 0.0005 * std::sin(k * 1.7);
    if (const std::optional<float> frame = pacer.tick(k / hertz + jitter, targetFps)) {
      ++paced.frames;
      paced.gameSeconds += *frame;
      if (paced.frames > 1) paced.longestFrame = std::max(paced.longestFrame, *frame);
    }
  }
  return paced;
}

TEST(RealTimePacer, HoldsTheTargetRateOnFasterDisplaysAndRunsEveryRefreshOnSlowerOnes) {
  struct Case {
    double hertz;
    int expectedPerSecond;
  };
  const Case cases[] = {{60, 60}, {75, 60}, {120, 60}, {144, 60}, {240, 60}, {1000, 60}, {50, 50}, {30, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hertz << " Hz");
    const Paced paced = atDisplayRate(c.hertz, 60, 10.0);
    EXPECT_NEAR(paced.frames, 10 * c.expectedPerSecond, 2);
    EXPECT_NEAR(paced.gameSeconds, 10.0, 0.01) << "the game's clock keeps real time";
    // No frame waits much longer than a refresh past its turn.
    EXPECT_LE(paced.longestFrame, std::max(1.0 / 60.0, 1.0 / c.hertz) + 1.0 / c.hertz + 0.0011);
  }
}

TEST(RealTimePacer, WithoutATargetEveryCallIsAFrame) {
  EXPECT_EQ(atDisplayRate(144, -1, 1.0).frames, 145);
  EXPECT_EQ(atDisplayRate(144, 0, 1.0).frames, 145);
}

TEST(RealTimePacer, AStallCountsAsATenthOfASecondAndTheGridStartsAfresh) {
  RealTimePacer pacer;
  EXPECT_EQ(pacer.tick(100.0, 60), 0.0f) << "the first frame has no time before it";
  EXPECT_FALSE(pacer.tick(100.005, 60));
  EXPECT_NEAR(pacer.secondsUntilDue(100.005), 1.0 / 60.0 - 0.005, 0.003);
  ASSERT_TRUE(pacer.tick(100.0167, 60));
  EXPECT_EQ(pacer.tick(103.0, 60), RealTimePacer::kMaxFrameTime);
  EXPECT_FALSE(pacer.tick(103.005, 60)) << "after a stall the next frame is a whole interval away";
  EXPECT_NEAR(*pacer.tick(103.0167, 60), 1.0 / 60.0, 1e-4);
  EXPECT_EQ(pacer.secondsUntilDue(103.04), 0.0);
}

}  // namespace
