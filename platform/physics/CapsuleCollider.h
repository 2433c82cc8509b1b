#pragma once

#include "platform/physics/Collider.h"

namespace engine {

// A capsule of `radius` and total `height` (caps included; local units, 0.5 and 2 by default)
// standing along one local axis, y by default. The world scale along that axis stretches the
// height; the larger of the other two scales the radius.
class CapsuleCollider : public Collider {
 public:
  enum class Axis { X, Y, Z };

  float radius() const { return radius_; }
  // Counts as a move: contacts are tested again in the next trigger pass.
  void setRadius(float radius);
  float height() const { return height_; }
  void setHeight(float height);
  Axis axis() const { return axis_; }
  void setAxis(Axis axis);

  Shape worldShape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  Axis axis_ = Axis::Y;
};

}  // namespace engine
