#pragma once

#include <functional>

#include "platform/tween/PlaybackHandle.h"
#include "platform/tween/Tween.h"

namespace engine {

// A timeline of tweens and callbacks. It plays from the tween phase of the frame that made it, so
// it is built in one go; the tweens added to it are taken over and no longer run on their own.
// Members run in order of their start; in a long frame a member that is passed over is run to its
// end (its completion step included) before later members. The sequence completes when the last
// of its members or intervals ends; an empty one completes in its first tween phase.
class Sequence : public PlaybackHandle {
 public:
  Sequence() = default;

  // Places `tween` at the end of everything added so far. Set its delay and steps beforehand:
  // the delay counts into its place.
  Sequence& append(const Tween& tween);
  // Places `tween` to start `atTime` seconds into the sequence.
  Sequence& insert(float atTime, const Tween& tween);
  // Lengthens the sequence by `seconds`, so that what is appended next starts later.
  Sequence& appendInterval(float seconds);
  // Places `callback` at the end of everything added so far.
  Sequence& appendCallback(std::function<void()> callback);
  Sequence& onComplete(std::function<void()> step);
  // Seconds from the start to the end of its last-ending member or interval.
  float duration() const;

 private:
  friend class TweenRunner;
  using PlaybackHandle::PlaybackHandle;
};

}  // namespace engine
