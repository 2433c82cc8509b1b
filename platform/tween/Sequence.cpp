/*
 * Builds a timeline by changing the sequence's node through its runner; each builder call returns
 * the sequence for chaining.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/tween/TweenRunner.h"

namespace engine {

// The current duration is the start time, so after 2 seconds of members the tween is placed at 2.
Sequence& Sequence::append(const Tween& tween) { return insert(duration(), tween); }

Sequence& Sequence::insert(float atTime, const Tween& tween) {
  if (runner_) runner_->insert(id_, atTime, tween);
  return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
  // A negative interval counts as zero, so the timeline never shrinks.
  if (detail::TweenNode* found = node(); found && !found->finished) found->duration += std::max(seconds, 0.0f);
  return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback) {
  if (runner_) runner_->appendCallback(id_, std::move(callback));
  return *this;
}

Sequence& Sequence::onComplete(std::function<void()> step) {
  // Replaces any step set before.
  if (detail::TweenNode* found = node()) found->onComplete = std::move(step);
  return *this;
}

float Sequence::duration() const {
  const detail::TweenNode* found = node();
  return found ? found->duration : 0.0f;
}

}  // namespace engine
