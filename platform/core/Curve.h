#pragma once

#include <vector>

namespace engine {

// A float curve through keys, with cubic Hermite segments shaped by each key's tangents.
// Evaluation before the first key or after the last gives that key's value.
class Curve {
 public:
  struct Key {
    float time;
    float value;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keys);
  // A straight line from (t0, v0) to (t1, v1).
  static Curve linear(float t0, float v0, float t1, float v1);

  float evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
