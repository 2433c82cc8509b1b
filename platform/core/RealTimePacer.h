#pragma once

#include <optional>

namespace engine {

// Turns the moments a real-time loop wakes (seconds on a steady clock) into game frames at the
// engine's target frame rate. Frames fall on a grid of 1/target s, so a display that refreshes
// faster still gives the target rate on average (120 Hz: every second refresh; 144 Hz: five of
// every twelve); a slower display gets a frame at every refresh. A frame's time is the real time
// since the previous frame, clamped to kMaxFrameTime, so a stall (a debugger, a suspended machine)
// does not throw the game forward. Simulated clocks do not come through here.
class RealTimePacer {
 public:
  static constexpr float kMaxFrameTime = 0.1f;

  // The time of the frame due at `now`, or nothing while the next one is not due. A `targetFps`
  // of 0 or less runs a frame at every call; the first call is a frame of no time.
  std::optional<float> tick(double now, int targetFps);
  // Seconds from `now` until the next frame is due, for a loop that sleeps meanwhile; 0 when due.
  double secondsUntilDue(double now) const;

 private:
  void scheduleAfter(double now, int targetFps);

  std::optional<double> last_;
  double due_ = 0.0;    // when the next frame's turn on the grid comes
  double early_ = 0.0;  // how much before its turn a wake still counts, for wakes that jitter
};

}  // namespace engine
