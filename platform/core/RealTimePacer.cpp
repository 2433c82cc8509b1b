#include "platform/core/RealTimePacer.h"

#include <algorithm>

namespace engine {
namespace {

// A wake an eighth of a frame early still takes the frame: refreshes jitter by a millisecond or so.
constexpr double kEarlyFraction = 0.125;

}  // namespace

std::optional<float> RealTimePacer::tick(double now, int targetFps) {
  if (!last_) {
    last_ = now;
    due_ = now;
    scheduleAfter(now, targetFps);
    return 0.0f;
  }
  if (targetFps > 0 && now < due_ - early_) return std::nullopt;
  const float frame = std::clamp(static_cast<float>(now - *last_), 0.0f, kMaxFrameTime);
  last_ = now;
  scheduleAfter(now, targetFps);
  return frame;
}

double RealTimePacer::secondsUntilDue(double now) const { return std::max(0.0, due_ - early_ - now); }

void RealTimePacer::scheduleAfter(double now, int targetFps) {
  if (targetFps <= 0) {
    due_ = now;
    early_ = 0.0;
    return;
  }
  const double interval = 1.0 / targetFps;
  // A frame more than a whole interval late (a stall, a slow display) starts the grid afresh.
  if (now - due_ > interval) due_ = now;
  due_ += interval;
  early_ = interval * kEarlyFraction;
}

}  // namespace engine
