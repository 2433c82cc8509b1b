/*
 * Builds capsules from a centre and a height, and computes the axis-aligned bounds of each shape,
 * either directly or through the variant.
 */
#include "platform/physics/Shapes.h"

namespace engine {

Capsule capsuleAround(Vec3 center, Vec3 unitAxis, float radius, float height) {
  // The caps take one radius at each end: height 2 and radius 0.5 give a half core of 0.5. The
  // clamp keeps a short capsule's ends from swapping.
  const float halfCore = glm::max(0.5f * height - radius, 0.0f);
  return {center - unitAxis * halfCore, center + unitAxis * halfCore, radius};
}

Aabb boundsOf(const Sphere& sphere) {
  return {sphere.center - Vec3(sphere.radius), sphere.center + Vec3(sphere.radius)};
}

Aabb boundsOf(const Capsule& capsule) {
  return {glm::min(capsule.a, capsule.b) - Vec3(capsule.radius), glm::max(capsule.a, capsule.b) + Vec3(capsule.radius)};
}

Aabb boundsOf(const OrientedBox& box) {
  // Each world axis reaches as far as the box's axes project onto it.
  const glm::mat3 spread = glm::mat3(glm::abs(box.axes[0]), glm::abs(box.axes[1]), glm::abs(box.axes[2]));
  // A unit cube turned 45 degrees about z has half extents of 0.5 and reaches 0.5 * 0.707 * 2,
  // about 0.707, along x.
  const Vec3 extent = spread * box.halfExtents;
  return {box.center - extent, box.center + extent};
}

Aabb boundsOf(const Shape& shape) {
  return std::visit([](const auto& s) { return boundsOf(s); }, shape);
}

}  // namespace engine
