#pragma once

namespace engine {

// What a tween changes: reads its start value when the tween starts and writes the value for a
// point of the tween. The runner calls it only while the tween's target is alive.
class TweenTrack {
 public:
  TweenTrack() = default;
  virtual ~TweenTrack() = default;
  TweenTrack(const TweenTrack&) = delete;
  TweenTrack& operator=(const TweenTrack&) = delete;

  // Once, when the tween starts (after its delay): captures the start value.
  virtual void begin() = 0;
  // `progress` is elapsed / duration in [0, 1); `eased` is the curve's value there, which Back and
  // Elastic curves take outside [0, 1].
  virtual void apply(float progress, float eased) = 0;
  // Once, when the tween completes: writes the end value exactly.
  virtual void applyEnd() = 0;
};

}  // namespace engine
