#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/haptics/Haptics.h"

namespace engine {

// The headless vibration service: it records each pattern, keeping the most recent kKeptPatterns.
class RecordingHaptics : public Haptics {
 public:
  static constexpr std::size_t kKeptPatterns = 256;

  void vibrate(std::span<const std::int64_t> patternMs) override;

  // Oldest first.
  const std::deque<std::vector<std::int64_t>>& patterns() const { return patterns_; }

 private:
  std::deque<std::vector<std::int64_t>> patterns_;
};

}  // namespace engine
