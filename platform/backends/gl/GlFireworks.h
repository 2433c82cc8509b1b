#pragma once

#include <vector>

#include "platform/backends/BackendGuard.h"
#include "platform/backends/gl/GlDisc.h"
#include "platform/core/Math.h"

namespace engine {

// The look of a playing particle effect: a burst of sparks every kBurstPeriod seconds that fly out,
// fall and fade. Each spark is a pure function of its index, its burst and the time since the effect
// began, so nothing is kept per particle and the same moment always looks the same.
class GlFireworks {
 public:
  static constexpr int kSparksPerBurst = 60;
  static constexpr float kBurstPeriod = 1.2f;
  static constexpr float kSparkSpeed = 2.2f;  // world units per second
  static constexpr float kGravity = 2.5f;     // world units per second²
  static constexpr float kSparkRadius = 0.07f;

  // Appends the sparks of an effect at `origin` that has played for `age` seconds.
  static void appendSparks(Vec3 origin, double age, std::vector<GlDisc>& out);
};

}  // namespace engine
