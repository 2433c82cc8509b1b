#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/physics/Shapes.h"

namespace engine {

class PhysicsWorld;

// A collision volume on a scene object, placed by the object's world transform; `center` is an
// offset in the object's local space. While active and enabled it is registered with the engine's
// physics world and takes part in the trigger pass and the queries. A trigger reports contact
// begin and end (onContactBegin / onContactEnd on every component of both objects) with every
// other collider it overlaps; a solid one blocks character controllers and reports only against
// triggers. The layer is the object's layer.
class Collider : public Component {
 public:
  Collider() = default;
  ~Collider() override;

  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);
  Vec3 center() const { return center_; }
  void setCenter(Vec3 center);
  int layer() const;

  // The volume as it stands now in world space, and its axis-aligned bounds.
  virtual Shape worldShape() const = 0;
  Aabb bounds() const { return boundsOf(worldShape()); }

  void onEnable() override;
  void onDisable() override;

 protected:
  // Tells the world that the volume changed even though the object did not move.
  void shapeChanged();

 private:
  friend class PhysicsWorld;
  static constexpr std::uint32_t kUnregistered = ~0u;

  PhysicsWorld* world_ = nullptr;
  std::uint32_t slot_ = kUnregistered;
  Vec3 center_{0.0f};
  bool trigger_ = false;
};

}  // namespace engine
