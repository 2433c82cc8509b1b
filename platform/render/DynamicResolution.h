#pragma once

namespace engine {

// Holds the frame rate by drawing fewer pixels when frames run long: a scale of the drawing
// resolution on each axis, in [floor(), 1], fed the time between frames. It judges windows of
// kWindowFrames frames: a window whose mean runs past kSlowIntervalMs steps the scale down at once;
// only a long run of quick windows steps it back up, so it does not pump between two sizes. Frames
// longer than kStallMs (a hidden page, a stall while loading) are not counted.
class DynamicResolution {
 public:
  static constexpr double kMinScale = 0.5;
  static constexpr int kWindowFrames = 30;
  // 60 fps is 16.7 ms; a window this slow has dropped frames.
  static constexpr double kSlowIntervalMs = 18.5;
  static constexpr double kQuickIntervalMs = 17.2;
  static constexpr double kStallMs = 100.0;
  static constexpr double kStepDown = 0.1;
  static constexpr double kStepUp = 0.05;
  // Quick windows in a row before stepping up: about 10 s at 60 fps.
  static constexpr int kQuickWindowsToStepUp = 20;

  // True when the scale changed with this frame.
  bool addFrame(double intervalMs);
  double scale() const { return scale_; }
  // The lowest scale it may choose, within [kMinScale, 1]; the scale rises to it at once.
  void setFloor(double floor);
  double floor() const { return floor_; }

 private:
  double scale_ = 1.0;
  double floor_ = kMinScale;
  double windowSumMs_ = 0.0;
  int windowFrames_ = 0;
  int quickWindows_ = 0;
};

}  // namespace engine
