/*
 * Checks that an engine set up with nothing else records vibration patterns in place of playing
 * them, and drops the oldest ones beyond a fixed limit.
 */
#include "platform/haptics/RecordingHaptics.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/engine/Engine.h"

namespace engine {
namespace {

TEST(RecordingHapticsTest, TheDefaultServiceRecordsEachPatternAndKeepsTheLatest) {
  Engine engine;
  Haptics& haptics = engine.services().get<Haptics>();
  // A cast to a reference throws if the default service is of another type, which fails the test.
  auto& recording = dynamic_cast<RecordingHaptics&>(haptics);

  constexpr std::array<std::int64_t, 2> kLight{0, 20};
  haptics.vibrate(kLight);
  ASSERT_EQ(recording.patterns().size(), 1u);
  EXPECT_EQ(recording.patterns()[0], (std::vector<std::int64_t>{0, 20}));

  // These fill the whole limit, so they push out {0, 20} and leave {0, 1}, from i = 0, as the
  // oldest.
  for (std::int64_t i = 0; i < static_cast<std::int64_t>(RecordingHaptics::kKeptPatterns); ++i) {
    const std::array<std::int64_t, 2> pattern{i, 1};
    haptics.vibrate(pattern);
  }
  ASSERT_EQ(recording.patterns().size(), RecordingHaptics::kKeptPatterns);
  EXPECT_EQ(recording.patterns().front(), (std::vector<std::int64_t>{0, 1}));
}

}  // namespace
}  // namespace engine
