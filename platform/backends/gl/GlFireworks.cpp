/*
 * Computes the sparks of a repeating firework directly from the effect's age, without any stored
 * state. The age is split into a burst number and the time within that burst; hashes of the burst
 * and spark numbers choose direction and speed, and the time gives position, size and opacity.
 */
#include "platform/backends/gl/GlFireworks.h"

#include <array>
#include <cmath>
#include <cstdint>

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

constexpr std::array<Vec3, 6> kPalette{{{1.0f, 0.35f, 0.35f},
                                        {1.0f, 0.85f, 0.25f},
                                        {0.4f, 1.0f, 0.45f},
                                        {0.35f, 0.75f, 1.0f},
                                        {0.95f, 0.45f, 1.0f},
                                        {1.0f, 1.0f, 1.0f}}};

// A well-mixed 32-bit hash, so neighbouring sparks and bursts look unrelated.
std::uint32_t mix(std::uint32_t value) {
  value ^= value >> 16;
  value *= 0x7feb352du;
  value ^= value >> 15;
  value *= 0x846ca68bu;
  value ^= value >> 16;
  return value;
}

// Keeps 24 bits, which a float holds exactly, so the result runs from 0 to 1 with both ends
// possible.
float unit(std::uint32_t seed) { return static_cast<float>(mix(seed) & 0xffffffu) / static_cast<float>(0xffffffu); }

}  // namespace

void GlFireworks::appendSparks(Vec3 origin, double age, std::vector<GlDisc>& out) {
  // Converting a negative quotient to an unsigned burst number would be undefined.
  if (age < 0.0) return;
  // At age 3.0 this is burst 2, about 0.6 seconds in, so life is about 0.5, fade 0.25 and the
  // radius three quarters of its start.
  const auto burst = static_cast<std::uint32_t>(age / kBurstPeriod);
  const float sinceBurst = static_cast<float>(age - static_cast<double>(burst) * kBurstPeriod);
  const float life = sinceBurst / kBurstPeriod;
  const float fade = (1.0f - life) * (1.0f - life);
  for (std::uint32_t spark = 0; spark < kSparksPerBurst; ++spark) {
    const std::uint32_t seed = spark * 7919u + burst * 104729u;
    // Mostly upward directions on the sphere, at speeds between half and full.
    const float height = 0.15f + 0.85f * unit(seed);
    const float turn = glm::two_pi<float>() * unit(seed + 1u);
    // Completes a unit vector: height 0.6 leaves 0.8 for the horizontal part.
    const float across = std::sqrt(1.0f - height * height);
    const Vec3 direction{across * std::cos(turn), height, across * std::sin(turn)};
    const float speed = kSparkSpeed * (0.5f + 0.5f * unit(seed + 2u));
    const Vec3 position =
        origin + direction * (speed * sinceBurst) - Vec3(0.0f, 0.5f * kGravity * sinceBurst * sinceBurst, 0.0f);
    const Vec3 color = kPalette[(spark + burst) % kPalette.size()];
    out.push_back({position, kSparkRadius * (1.0f - 0.5f * life), Vec4(color, fade)});
  }
}

}  // namespace engine
