#pragma once

#include "platform/core/Component.h"

namespace engine {

// A value within [min, max], shown as a bar (the ironing progress). The value is kept within the
// range; not a number reads as the minimum.
class Slider : public Component {
 public:
  float value() const { return value_; }
  void setValue(float value);
  float maxValue() const { return max_; }
  // A maximum below the minimum is raised to it; the value is brought into the new range.
  void setRange(float min, float max);
  // The value's place in the range, in [0, 1]; 0 when the range is empty.
  float normalizedValue() const;

 private:
  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;
};

}  // namespace engine
