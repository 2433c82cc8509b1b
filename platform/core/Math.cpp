/*
 * Converts between quaternions and Euler degrees and brings angles into fixed ranges. toEuler
 * reads its angles from matrix entries that fit only the axis order used in fromEuler, so the two
 * must change together.
 */
#include "platform/core/Math.h"

#include <cmath>

namespace engine {

Quat fromEuler(Vec3 degrees) {
  const Vec3 r = glm::radians(degrees);
  const Quat qx = glm::angleAxis(r.x, kRight);
  const Quat qy = glm::angleAxis(r.y, kUp);
  const Quat qz = glm::angleAxis(r.z, kForward);
  return glm::normalize(qy * qx * qz);
}

float wrapDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  // fmod keeps the sign: -450 gives -90, which becomes 270 here.
  if (d < 0.0f) d += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360, which has to become 0.
  if (d >= 360.0f) d -= 360.0f;
  return d;
}

float deltaAngle(float a, float b) {
  float d = wrapDegrees(b - a);
  // From 10 to 350 the wrapped difference is 340, which becomes -20.
  if (d > 180.0f) d -= 360.0f;
  return d;
}

Vec3 toEuler(Quat rotation) {
  // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // Rounding can push the entry just past 1, where asin would give NaN.
  const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y = 0.0f;
  float z = 0.0f;
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With x at 90 degrees either way, y and z turn about the same axis, so z stays 0 and y
    // carries the whole turn.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

float yawOf(Quat rotation) { return toEuler(rotation).y; }

Quat lookRotation(Vec3 forward, Vec3 up) {
  if (glm::dot(forward, forward) < 1e-12f) return Quat(1.0f, 0.0f, 0.0f, 0.0f);
  const Vec3 f = glm::normalize(forward);
  Vec3 right = glm::cross(up, f);
  if (glm::dot(right, right) < 1e-12f) {
    // Looking straight along `up`: any right vector perpendicular to f will do.
    right = glm::cross(std::abs(f.z) < 0.9f ? kForward : kRight, f);
  }
  right = glm::normalize(right);
  const Vec3 trueUp = glm::cross(f, right);
  return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

}  // namespace engine
