#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The standard easing curves. Each maps progress in [0, 1] to eased progress, 0 to 0 and 1 to 1;
// Back and Elastic leave [0, 1] on the way.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;
// The curve of a tween that names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

using EaseFunction = float (*)(float);

EaseFunction easeFunction(Ease ease);
// The curve's standard name, as content files write it: "Linear", "OutBounce", "InBack" ...
std::string_view easeName(Ease ease);
// The curve of that name; none when the name is not one of them.
std::optional<Ease> easeNamed(std::string_view name);

}  // namespace engine
