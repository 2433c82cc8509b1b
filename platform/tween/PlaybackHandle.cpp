/*
 * Looks the node up by id through the runner on each call rather than keeping a pointer, so a
 * handle without a runner or a found node reads as inactive.
 */
#include "platform/tween/PlaybackHandle.h"

#include "platform/tween/TweenRunner.h"

namespace engine {

detail::TweenNode* PlaybackHandle::node() const { return runner_ ? runner_->find(id_) : nullptr; }

bool PlaybackHandle::active() const {
  const detail::TweenNode* found = node();
  return found != nullptr && !found->finished;
}

void PlaybackHandle::kill(bool complete) const {
  if (detail::TweenNode* found = node()) runner_->kill(*found, complete);
}

std::shared_ptr<const CompletionSignal> PlaybackHandle::completion() const { return TweenRunner::completion(node()); }

}  // namespace engine
