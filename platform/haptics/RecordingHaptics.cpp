/*
 * Supplies the default vibration service, which copies each pattern into a bounded queue and drops
 * the oldest one when full.
 */
#include "platform/haptics/RecordingHaptics.h"

namespace engine {

std::unique_ptr<Haptics> Haptics::createDefault() { return std::make_unique<RecordingHaptics>(); }

void RecordingHaptics::vibrate(std::span<const std::int64_t> patternMs) {
  if (patterns_.size() == kKeptPatterns) patterns_.pop_front();
  patterns_.emplace_back(patternMs.begin(), patternMs.end());
}

}  // namespace engine
