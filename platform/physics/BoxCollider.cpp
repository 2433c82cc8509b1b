/*
 * Builds the world box from the current transform on every call.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/Transform.h"

namespace engine {

void BoxCollider::setSize(Vec3 size) {
  size_ = size;
  shapeChanged();
}

Shape BoxCollider::worldShape() const {
  const Transform& placement = transform();
  // The absolute value keeps extents non-negative under a mirroring scale: size 2 at scale -3
  // gives 3.
  return OrientedBox{placement.transformPoint(center()), glm::mat3_cast(placement.rotation()),
                     glm::abs(size_ * placement.lossyScale()) * 0.5f};
}

}  // namespace engine
