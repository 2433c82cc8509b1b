#pragma once

#include <cstdint>

namespace engine {

// The one seedable generator. Floats drawn from [a, b] include both ends;
// integers drawn from [0, n) or [a, b) exclude the upper end.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }

  void reseed(std::uint64_t seed);
  float range(float a, float b);
  int range(int a, int b);
  int below(int n) { return range(0, n); }
  std::uint64_t next();

 private:
  std::uint64_t state_[4] = {};
};

}  // namespace engine
