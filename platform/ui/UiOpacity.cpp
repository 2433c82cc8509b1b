/*
 * Fades an opacity value through a tween: fadeTo hands the runner a track that writes straight to
 * the target.
 */
#include "platform/ui/UiOpacity.h"

#include <memory>

#include "platform/tween/TweenRunner.h"
#include "platform/tween/TweenTrack.h"

namespace engine {
namespace {

class OpacityTrack final : public TweenTrack {
 public:
  OpacityTrack(UiOpacity& target, float end) : target_(&target), end_(end) {}

  // Read here, not in the constructor, so the fade starts from the opacity at begin. From 1 to 0,
  // eased 0.25 gives 0.75.
  void begin() override { start_ = target_->opacity; }
  void apply(float /*progress*/, float eased) override { target_->opacity = start_ + (end_ - start_) * eased; }
  // Sets the exact end value, free of rounding in the formula.
  void applyEnd() override { target_->opacity = end_; }

 private:
  UiOpacity* target_;
  float start_ = 1.0f;
  float end_;
};

}  // namespace

Tween fadeTo(TweenRunner& runner, const void* targetKey, UiOpacity& target, float end, float seconds) {
  return runner.start(targetKey, target.lifeToken(), std::make_unique<OpacityTrack>(target, end), seconds);
}

}  // namespace engine
