/*
 * Averages frame times over fixed windows and steps the drawing scale down or up from each mean.
 */
#include "platform/render/DynamicResolution.h"

#include <algorithm>

namespace engine {

bool DynamicResolution::addFrame(double intervalMs) {
  if (intervalMs <= 0.0 || intervalMs > kStallMs) return false;
  windowSumMs_ += intervalMs;
  if (++windowFrames_ < kWindowFrames) return false;
  const double meanMs = windowSumMs_ / windowFrames_;
  windowSumMs_ = 0.0;
  windowFrames_ = 0;

  const double before = scale_;
  if (meanMs > kSlowIntervalMs) {
    quickWindows_ = 0;
    scale_ = std::max(floor_, scale_ - kStepDown);
  } else if (meanMs < kQuickIntervalMs && scale_ < 1.0 && ++quickWindows_ >= kQuickWindowsToStepUp) {
    quickWindows_ = 0;
    scale_ = std::min(1.0, scale_ + kStepUp);
  } else if (meanMs >= kQuickIntervalMs) {
    quickWindows_ = 0;
  }
  return scale_ != before;
}

void DynamicResolution::setFloor(double floor) {
  floor_ = std::clamp(floor, kMinScale, 1.0);
  // Lowering the floor leaves the scale alone; later slow windows may then go further down.
  scale_ = std::max(scale_, floor_);
}

}  // namespace engine
