#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/physics/Shapes.h"

namespace engine {

// Moves its object by displacements, stopped by solid colliders and sliding along them. The
// volume is an upright capsule (along world y whatever the object's rotation) of `radius` and
// total `height` around the local point `center`, scaled like a y capsule collider. It keeps
// `skinWidth` (world units) between itself and what it rests on. It is not a collider: triggers
// and queries do not see it, so an object that wants contact reports carries a collider of its
// own. Colliders on its own object and on the objects below it (what it carries) never block it.
class CharacterController : public Component {
 public:
  // What the last move touched: below is ground (a surface facing up within about 45 degrees),
  // above is a ceiling, sides is anything steeper.
  struct Touched {
    bool below = false;
    bool sides = false;
    bool above = false;
  };

  float radius() const { return radius_; }
  void setRadius(float radius) { radius_ = radius; }
  float height() const { return height_; }
  void setHeight(float height) { height_ = height; }
  Vec3 center() const { return center_; }
  void setCenter(Vec3 center) { center_ = center; }
  float skinWidth() const { return skinWidth_; }

  // Moves the object's transform by `displacement`, pushed out of and slid along solid colliders.
  // Does nothing while the controller is not active and enabled.
  Touched move(Vec3 displacement);
  bool isGrounded() const { return touched_.below; }

 private:
  Capsule worldCapsule() const;
  void pushOut(const Capsule& start, Vec3& offset, Touched& touched) const;

  float radius_ = 0.5f;
  float height_ = 2.0f;
  Vec3 center_{0.0f};
  float skinWidth_ = 0.02f;
  Touched touched_;
  std::vector<Shape> nearby_;  // reused by every move
};

}  // namespace engine
