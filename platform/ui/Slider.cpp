/*
 * Both setters end in the same clamp, so a change of range also moves the value.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::setValue(float value) { value_ = std::isnan(value) ? min_ : std::clamp(value, min_, max_); }

void Slider::setRange(float min, float max) {
  min_ = min;
  // std::clamp requires low <= high, hence the raise before setValue.
  max_ = std::max(min, max);
  setValue(value_);
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

}  // namespace engine
