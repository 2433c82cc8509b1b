#include "platform/core/Random.h"

namespace engine {
namespace {

std::uint64_t splitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::reseed(std::uint64_t seed) {
  for (auto& word : state_) word = splitMix(seed);
}

// xoshiro256**: small, fast and the same on every platform, unlike the standard distributions.
std::uint64_t Random::next() {
  const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

float Random::range(float a, float b) {
  // 2^24 + 1 equally spaced steps, so that both a and b can be drawn.
  constexpr std::uint64_t kSteps = (1ULL << 24);
  const std::uint64_t step = next() % (kSteps + 1);
  const double t = static_cast<double>(step) / static_cast<double>(kSteps);
  return static_cast<float>(a + (static_cast<double>(b) - a) * t);
}

int Random::range(int a, int b) {
  if (b <= a) return a;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  return static_cast<int>(a + static_cast<std::int64_t>(next() % span));
}

}  // namespace engine
