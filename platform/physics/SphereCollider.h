#pragma once

#include "platform/physics/Collider.h"

namespace engine {

// A sphere of `radius` (local units, 0.5 by default), scaled by the largest axis of the object's
// world scale so that it stays round.
class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);

  Shape worldShape() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
