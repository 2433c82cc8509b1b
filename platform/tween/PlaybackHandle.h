#pragma once

#include <memory>

#include "platform/timing/CompletionSignal.h"
#include "platform/tween/TweenNode.h"

namespace engine {

class TweenRunner;

// What tween and sequence handles share. A handle is a small value; once what it names has
// finished and been recycled it reads as inactive and its setters do nothing.
class PlaybackHandle {
 public:
  // Not yet completed, stopped or ended with its target.
  bool active() const;
  // Stops it where it stands, without its completion step. With `complete`, first runs it to its
  // end at once: end value, start and completion steps (a sequence: every member's too).
  void kill(bool complete = false) const;
  // Set when it completes or stops for any reason: `co_await waitFor(handle.completion())`.
  std::shared_ptr<const CompletionSignal> completion() const;

 protected:
  friend class TweenRunner;
  PlaybackHandle() = default;
  PlaybackHandle(TweenRunner* runner, detail::TweenId id) : runner_(runner), id_(id) {}
  detail::TweenNode* node() const;

  TweenRunner* runner_ = nullptr;
  detail::TweenId id_{};
};

}  // namespace engine
