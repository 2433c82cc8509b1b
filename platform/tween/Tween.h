#pragma once

#include <functional>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopMode.h"
#include "platform/tween/PlaybackHandle.h"

namespace engine {

// A handle on a running tween. Set it up in the frame that made it, before the tween phase:
//   moveTo(tweens, transform, end, 0.5f).ease(Ease::OutBounce).onComplete([&] { ... });
class Tween : public PlaybackHandle {
 public:
  Tween() = default;

  Tween& ease(Ease curve);
  // Seconds to wait before starting; the start value is read when the wait is over.
  Tween& delay(float seconds);
  // Runs in the tween phase in which the tween starts, before its first value is written.
  Tween& onStart(std::function<void()> step);
  // Runs in the tween phase in which it completes, after its end value is written; not when it is
  // stopped or its target is destroyed.
  Tween& onComplete(std::function<void()> step);
  // Plays again and again until it is stopped or its target is destroyed; a looping tween never
  // completes. A tween of no length does not loop.
  Tween& loop(LoopMode mode);

 private:
  friend class TweenRunner;
  using PlaybackHandle::PlaybackHandle;
};

}  // namespace engine
