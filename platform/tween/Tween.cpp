/*
 * Sets up a tween through its handle: each setter looks the record up again, writes one setting
 * into it or does nothing when none is found, and returns the handle so that calls chain.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

namespace engine {

Tween& Tween::ease(Ease curve) {
  if (detail::TweenNode* found = node()) found->ease = easeFunction(curve);
  return *this;
}

Tween& Tween::delay(float seconds) {
  // A negative wait counts as none.
  if (detail::TweenNode* found = node()) found->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::onStart(std::function<void()> step) {
  if (detail::TweenNode* found = node()) found->onStart = std::move(step);
  return *this;
}

Tween& Tween::onComplete(std::function<void()> step) {
  if (detail::TweenNode* found = node()) found->onComplete = std::move(step);
  return *this;
}

Tween& Tween::loop(LoopMode mode) {
  if (detail::TweenNode* found = node()) found->loop = mode;
  return *this;
}

}  // namespace engine
