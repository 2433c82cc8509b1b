/*
 * Derives the world capsule from the local dimensions and current transform on each call; the
 * setters announce every change through shapeChanged().
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/core/Transform.h"

namespace engine {

void CapsuleCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  height_ = height;
  shapeChanged();
}

void CapsuleCollider::setAxis(Axis axis) {
  axis_ = axis;
  shapeChanged();
}

Shape CapsuleCollider::worldShape() const {
  const Transform& placement = transform();
  const Vec3 scale = glm::abs(placement.lossyScale());
  const int along = static_cast<int>(axis_);
  Vec3 localAxis(0.0f);
  localAxis[along] = 1.0f;
  // The indices wrap around to the two cross axes. Along y, scale (2, 3, 4) multiplies the radius
  // by 4 and the height by 3.
  const float crossScale = glm::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  return capsuleAround(placement.transformPoint(center()), placement.rotation() * localAxis, radius_ * crossScale,
                       height_ * scale[along]);
}

}  // namespace engine
