#include "platform/physics/ClosestPoints.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr float kDegenerate = 1e-12f;

float squaredDistanceToBox(Vec3 local, Vec3 half) {
  const Vec3 outside = local - glm::clamp(local, -half, half);
  return glm::dot(outside, outside);
}

}  // namespace

Vec3 closestOnSegment(Vec3 a, Vec3 b, Vec3 point) {
  const Vec3 ab = b - a;
  const float lengthSquared = glm::dot(ab, ab);
  if (lengthSquared <= kDegenerate) return a;
  return a + ab * std::clamp(glm::dot(point - a, ab) / lengthSquared, 0.0f, 1.0f);
}

SegmentPairClosest closestBetweenSegments(Vec3 a1, Vec3 b1, Vec3 a2, Vec3 b2) {
  const Vec3 d1 = b1 - a1;
  const Vec3 d2 = b2 - a2;
  const Vec3 r = a1 - a2;
  const float len1 = glm::dot(d1, d1);
  const float len2 = glm::dot(d2, d2);
  const float f = glm::dot(d2, r);
  float s = 0.0f;
  float t = 0.0f;
  if (len1 <= kDegenerate && len2 <= kDegenerate) return {a1, a2};
  if (len1 <= kDegenerate) {
    t = std::clamp(f / len2, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (len2 <= kDegenerate) {
      s = std::clamp(-c / len1, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2);
      const float denominator = len1 * len2 - b * b;
      // Parallel segments: any s works, start from the first end.
      if (denominator > kDegenerate) s = std::clamp((b * f - c * len2) / denominator, 0.0f, 1.0f);
      t = (b * s + f) / len2;
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / len1, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / len1, 0.0f, 1.0f);
      }
    }
  }
  return {a1 + d1 * s, a2 + d2 * t};
}

// The squared distance from the moving point a + t (b - a) to the box is a convex, piecewise
// quadratic function of t; its pieces change where a coordinate crosses a face plane. Minimising
// each piece exactly gives the exact closest approach.
SegmentBoxClosest closestBetweenSegmentAndBox(Vec3 a, Vec3 b, const OrientedBox& box) {
  const Vec3 half = box.halfExtents;
  const Vec3 start = toBoxFrame(box, a);
  const Vec3 direction = toBoxFrame(box, b) - start;

  std::array<float, 8> breaks{};
  std::size_t count = 0;
  breaks[count++] = 0.0f;
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0.0f) continue;
    for (const float face : {-half[axis], half[axis]}) {
      const float t = (face - start[axis]) / direction[axis];
      if (t > 0.0f && t < 1.0f) breaks[count++] = t;
    }
  }
  breaks[count++] = 1.0f;
  // At most eight values: an insertion sort (std::sort here trips a false array-bounds warning
  // in optimised sanitizer builds).
  for (std::size_t i = 1; i < count; ++i) {
    for (std::size_t j = i; j > 0 && breaks[j] < breaks[j - 1]; --j) std::swap(breaks[j], breaks[j - 1]);
  }

  float bestT = 0.0f;
  float best = squaredDistanceToBox(start, half);
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const float lo = breaks[i];
    const float hi = breaks[i + 1];
    if (hi <= lo) continue;
    // On this piece each coordinate stays on one side of its slab; sum the quadratics of the
    // coordinates that are outside.
    const Vec3 middle = start + direction * (0.5f * (lo + hi));
    float quadratic = 0.0f;
    float linear = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
      float offset = 0.0f;
      if (middle[axis] > half[axis]) {
        offset = start[axis] - half[axis];
      } else if (middle[axis] < -half[axis]) {
        offset = start[axis] + half[axis];
      } else {
        continue;
      }
      quadratic += direction[axis] * direction[axis];
      linear += 2.0f * direction[axis] * offset;
    }
    const float t = quadratic > 0.0f ? std::clamp(-linear / (2.0f * quadratic), lo, hi) : lo;
    for (const float candidate : {t, hi}) {
      const float distance = squaredDistanceToBox(start + direction * candidate, half);
      if (distance < best) {
        best = distance;
        bestT = candidate;
      }
    }
  }
  const Vec3 local = glm::clamp(start + direction * bestT, -half, half);
  return {bestT, box.center + box.axes * local, best};
}

}  // namespace engine
