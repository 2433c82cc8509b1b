#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Liveness.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/TweenTrack.h"

namespace engine {

// Drives any value that adds and scales like a number (float, Vec2, Vec3, Vec4) through a getter
// and a setter.
template <typename T>
class ValueTrack final : public TweenTrack {
 public:
  ValueTrack(std::function<T()> get, std::function<void(T)> set, T end)
      : get_(std::move(get)), set_(std::move(set)), end_(end) {}

  void begin() override { start_ = get_(); }
  void apply(float /*progress*/, float eased) override { set_(start_ + (end_ - start_) * eased); }
  void applyEnd() override { set_(end_); }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T start_{};
  T end_;
};

// Tweens a value of some target to `end`. `targetKey` names the target for kill (an image, a
// material, a slider: whatever the caller's kill will pass); once `alive` is gone the tween ends
// silently and the getter and setter are not called again. T comes from `end`.
template <typename T>
Tween tweenValue(TweenRunner& runner, const void* targetKey, LifeToken alive,
                 std::type_identity_t<std::function<T()>> get, std::type_identity_t<std::function<void(T)>> set, T end,
                 float duration) {
  return runner.start(targetKey, alive, std::make_unique<ValueTrack<T>>(std::move(get), std::move(set), end), duration);
}

}  // namespace engine
