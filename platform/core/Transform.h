#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Liveness.h"
#include "platform/core/Math.h"

namespace engine {

class SceneObject;

// Placement of a scene object under an optional parent. World values are derived from the chain
// of parents and cached until something above or at this transform changes.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& object() const { return *owner_; }
  LifeToken lifeToken() const;

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return toEuler(localRotation_); }
  void setLocalPosition(Vec3 position);
  void setLocalRotation(Quat rotation);
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
  void setLocalScale(Vec3 scale);

  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return toEuler(rotation()); }
  // Product of the scales up the chain; exact when no parent rotates a non-uniform scale.
  Vec3 lossyScale() const;
  void setPosition(Vec3 position);
  void setRotation(Quat rotation);
  void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }
  void setPositionAndRotation(Vec3 position, Quat rotation);

  const Mat4& localToWorld() const;
  Mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  void lookAt(Vec3 worldPoint, Vec3 worldUp = kUp);

  Transform* parent() const { return parent_; }
  // keepWorld true keeps the world placement; false keeps the local values under the new parent.
  void setParent(Transform* parent, bool keepWorld = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int index) const;
  // A direct child by name, or a path of names separated by '/'. Null when nothing matches.
  Transform* find(std::string_view path) const;
  bool isChildOf(const Transform& ancestor) const;
  const std::vector<Transform*>& children() const { return children_; }

 private:
  friend class Scene;
  void invalidateWorld();
  void updateWorld() const;
  void detachFromParent();

  SceneObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 localScale_{1.0f};

  mutable bool worldDirty_ = true;
  mutable Mat4 localToWorld_{1.0f};
  mutable Quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable Vec3 lossyScale_{1.0f};
};

}  // namespace engine
