#pragma once

#include "platform/physics/Collider.h"

namespace engine {

// A box of `size` (edge lengths in local units, 1 × 1 × 1 by default), turned with the object's
// world rotation and stretched by its world scale.
class BoxCollider : public Collider {
 public:
  Vec3 size() const { return size_; }
  void setSize(Vec3 size);

  Shape worldShape() const override;

 private:
  Vec3 size_{1.0f};
};

}  // namespace engine
