#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace engine {

// The vibration motor. The default service is a recording one for headless runs.
class Haptics {
 public:
  static std::unique_ptr<Haptics> createDefault();

  virtual ~Haptics() = default;

  // Plays `patternMs` once: durations in milliseconds that alternate between waiting and vibrating,
  // starting with a wait, so {0, 20} vibrates for 20 ms at once.
  virtual void vibrate(std::span<const std::int64_t> patternMs) = 0;
};

}  // namespace engine
