/*
 * Decides whether two world-space shapes meet. Round shapes are reduced to a core, a point or a
 * segment, and overlap when the squared distance between the cores is at most the square of the
 * summed radii, which avoids a square root. Two boxes have no such core and go through a
 * separating-axis test instead. The Shape overload picks the right test from the types held at run
 * time.
 */
#include "platform/physics/Overlap.h"

#include <cmath>

#include "platform/physics/ClosestPoints.h"

namespace engine {

namespace {

float squaredLength(Vec3 v) { return glm::dot(v, v); }

float square(float x) { return x * x; }

}  // namespace

bool overlaps(const Sphere& a, const Sphere& b) {
  return squaredLength(a.center - b.center) <= square(a.radius + b.radius);
}

bool overlaps(const Sphere& sphere, const Capsule& capsule) {
  const Vec3 nearest = closestOnSegment(capsule.a, capsule.b, sphere.center);
  return squaredLength(sphere.center - nearest) <= square(sphere.radius + capsule.radius);
}

bool overlaps(const Sphere& sphere, const OrientedBox& box) {
  const Vec3 local = toBoxFrame(box, sphere.center);
  // Clamping gives the nearest point of the box, or the centre itself when it lies inside, where
  // the distance is 0. With half extents of 1, a centre at (3, 0, 0) clamps to (1, 0, 0), and the
  // squared distance 4 touches a radius of 2.
  return squaredLength(local - glm::clamp(local, -box.halfExtents, box.halfExtents)) <= square(sphere.radius);
}

bool overlaps(const Capsule& a, const Capsule& b) {
  const SegmentPairClosest nearest = closestBetweenSegments(a.a, a.b, b.a, b.b);
  return squaredLength(nearest.onFirst - nearest.onSecond) <= square(a.radius + b.radius);
}

bool overlaps(const Capsule& capsule, const OrientedBox& box) {
  return closestBetweenSegmentAndBox(capsule.a, capsule.b, box).distanceSquared <= square(capsule.radius);
}

// Separating axes: the three face normals of each box and the nine cross products of their edges.
bool overlaps(const OrientedBox& a, const OrientedBox& b) {
  // Keeps near-parallel edge pairs, whose cross product is almost zero, from reporting a gap.
  constexpr float kParallelSlack = 1e-6f;
  float r[3][3];
  float absR[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // r[i][j] is the component of b's axis j along a's axis i, so column j is that axis in a's
      // frame, the frame t is in as well.
      r[i][j] = glm::dot(a.axes[i], b.axes[j]);
      absR[i][j] = std::abs(r[i][j]) + kParallelSlack;
    }
  }
  const Vec3 t = toBoxFrame(a, b.center);
  const Vec3& ea = a.halfExtents;
  const Vec3& eb = b.halfExtents;

  for (int i = 0; i < 3; ++i) {
    const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
    // One axis with a gap proves the boxes apart, so each loop returns at the first it finds.
    if (std::abs(t[i]) > ea[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
    const float distance = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::abs(distance) > ra + eb[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      // The axis is a's edge i crossed with b's edge j. It is not normalized, but the reaches and
      // the distance scale by the same length, so the comparison holds. An edge has no reach along
      // its own cross product, which leaves two terms per box.
      const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
      const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
      const float distance = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (std::abs(distance) > ra + rb) return false;
    }
  }
  return true;
}

bool overlaps(const Shape& a, const Shape& b) {
  return std::visit([](const auto& x, const auto& y) { return overlaps(x, y); }, a, b);
}

}  // namespace engine
