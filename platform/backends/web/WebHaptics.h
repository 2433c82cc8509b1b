#pragma once

#include "platform/backends/BackendGuard.h"
#include "platform/haptics/Haptics.h"

namespace engine {

// The phone's vibration motor through the browser's navigator.vibrate, where there is one; on
// other browsers a pattern is silently dropped.
class WebHaptics : public Haptics {
 public:
  void vibrate(std::span<const std::int64_t> patternMs) override;
};

}  // namespace engine
