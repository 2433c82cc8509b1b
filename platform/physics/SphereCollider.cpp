/*
 * Derives the world sphere from the object's transform and reports radius changes to the world.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/core/Transform.h"

namespace engine {

void SphereCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

Shape SphereCollider::worldShape() const {
  const Transform& placement = transform();
  // Mirrored axes count by size: radius 0.5 under scale (1, -3, 2) becomes 1.5.
  const Vec3 scale = glm::abs(placement.lossyScale());
  return Sphere{placement.transformPoint(center()), radius_ * glm::max(scale.x, glm::max(scale.y, scale.z))};
}

}  // namespace engine
