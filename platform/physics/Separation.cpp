#include "platform/physics/Separation.h"

#include <algorithm>
#include <limits>

#include "platform/physics/ClosestPoints.h"

namespace engine {

namespace {

// Between two points that belong to the capsule's core and the other shape's core.
Separation betweenPoints(Vec3 onCapsule, Vec3 onOther, float radii) {
  const Vec3 gap = onCapsule - onOther;
  const float length = glm::length(gap);
  // Coincident cores: any direction is as good; up lifts a character out of the ground.
  const Vec3 normal = length > 1e-6f ? gap / length : kUp;
  return {normal, length - radii};
}

}  // namespace

Separation separation(const Capsule& capsule, const Sphere& sphere) {
  return betweenPoints(closestOnSegment(capsule.a, capsule.b, sphere.center), sphere.center,
                       capsule.radius + sphere.radius);
}

Separation separation(const Capsule& capsule, const Capsule& other) {
  const SegmentPairClosest nearest = closestBetweenSegments(capsule.a, capsule.b, other.a, other.b);
  return betweenPoints(nearest.onFirst, nearest.onSecond, capsule.radius + other.radius);
}

Separation separation(const Capsule& capsule, const OrientedBox& box) {
  const SegmentBoxClosest nearest = closestBetweenSegmentAndBox(capsule.a, capsule.b, box);
  if (nearest.distanceSquared > 0.0f) {
    return betweenPoints(capsule.a + (capsule.b - capsule.a) * nearest.t, nearest.onBox, capsule.radius);
  }
  // The core passes through the box: leave through the face that frees the whole core with the
  // shortest push.
  const Vec3 localA = toBoxFrame(box, capsule.a);
  const Vec3 localB = toBoxFrame(box, capsule.b);
  Separation best{box.axes[0], -std::numeric_limits<float>::max()};
  for (int axis = 0; axis < 3; ++axis) {
    const float half = box.halfExtents[axis];
    const float outPositive = half - std::min(localA[axis], localB[axis]);
    const float outNegative = half + std::max(localA[axis], localB[axis]);
    if (-outPositive > best.distance) best = {box.axes[axis], -outPositive};
    if (-outNegative > best.distance) best = {-box.axes[axis], -outNegative};
  }
  best.distance -= capsule.radius;
  return best;
}

Separation separation(const Capsule& capsule, const Shape& shape) {
  return std::visit([&](const auto& other) { return separation(capsule, other); }, shape);
}

}  // namespace engine
