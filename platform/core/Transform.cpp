/*
 * Keeps local position, rotation and scale as the stored truth and derives the world values from
 * them on demand. A local setter marks the transform and its subtree dirty, and a later world
 * getter recomputes the cache, pulling the parent's values first. World setters convert into the
 * parent's space and then go through the local setters. Reparenting uses both directions: it reads
 * the world values under the old parent and turns them into local ones under the new.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace engine {

LifeToken Transform::lifeToken() const { return owner_->lifeToken(); }

void Transform::setLocalPosition(Vec3 position) {
  localPosition_ = position;
  invalidateWorld();
}

void Transform::setLocalRotation(Quat rotation) {
  localRotation_ = glm::normalize(rotation);
  invalidateWorld();
}

void Transform::setLocalScale(Vec3 scale) {
  localScale_ = scale;
  invalidateWorld();
}

// A dirty transform has only dirty descendants, so the walk stops where the flag is already set;
// the scene hears of every transform that becomes dirty, which keeps the physics pass proportional
// to what moved.
void Transform::invalidateWorld() {
  if (worldDirty_) return;
  worldDirty_ = true;
  owner_->onWorldPlacementChanged();
  for (Transform* child : children_) child->invalidateWorld();
}

void Transform::updateWorld() const {
  if (!worldDirty_) return;
  // Read right to left: scale, then rotate, then translate. Unrotated, with scale 2 and position
  // (5, 0, 0), the local point (1, 0, 0) lands at (7, 0, 0).
  const Mat4 local =
      glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) * glm::scale(Mat4(1.0f), localScale_);
  if (parent_) {
    // The parent's getter refreshes the parent first, so the recursion climbs until it meets a
    // clean ancestor or the root.
    localToWorld_ = parent_->localToWorld() * local;
    worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
    lossyScale_ = parent_->lossyScale() * localScale_;
  } else {
    localToWorld_ = local;
    worldRotation_ = localRotation_;
    lossyScale_ = localScale_;
  }
  worldDirty_ = false;
}

const Mat4& Transform::localToWorld() const {
  updateWorld();
  return localToWorld_;
}

Vec3 Transform::position() const { return Vec3(localToWorld()[3]); }

Quat Transform::rotation() const {
  updateWorld();
  return worldRotation_;
}

Vec3 Transform::lossyScale() const {
  updateWorld();
  return lossyScale_;
}

void Transform::setPosition(Vec3 position) {
  setLocalPosition(parent_ ? parent_->inverseTransformPoint(position) : position);
}

void Transform::setRotation(Quat rotation) {
  // World rotation is parent times local, so the parent's inverse goes on the left to recover the
  // local part.
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::setPositionAndRotation(Vec3 position, Quat rotation) {
  setPosition(position);
  setRotation(rotation);
}

Vec3 Transform::transformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1.0f)); }

Vec3 Transform::inverseTransformPoint(Vec3 world) const { return Vec3(worldToLocal() * Vec4(world, 1.0f)); }

void Transform::lookAt(Vec3 worldPoint, Vec3 worldUp) { setRotation(lookRotation(worldPoint - position(), worldUp)); }

void Transform::detachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool keepWorld) {
  // Hanging a transform under itself or its own descendant would close a loop that the parent
  // walks never leave.
  if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
  // A destroyed object is already out of the tree and is freed with its subtree at the end of the
  // frame; hanging anything onto or under it would leave a dangling child.
  if (owner_->destroyed() || (parent && parent->object().destroyed())) return;
  // Must be read before detaching, while the old parent chain still defines them.
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation();
  const Vec3 worldScale = lossyScale();

  // The owner compares against the old parent here and the new one in afterParentChange, so the
  // two calls have to bracket the relinking.
  owner_->beforeParentChange();
  detachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);

  if (keepWorld) {
    Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1.0f);
    for (int axis = 0; axis < 3; ++axis) {
      // Avoids dividing by zero: world scale 6 under parent scale 2 gives local 3, while under
      // parent scale 0 it stays 6.
      if (parentScale[axis] == 0.0f) parentScale[axis] = 1.0f;
    }
    localScale_ = worldScale / parentScale;
    localPosition_ = parent_ ? parent_->inverseTransformPoint(worldPosition) : worldPosition;
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * worldRotation : worldRotation);
  }
  worldDirty_ = false;  // force the walk: the whole subtree now hangs under new parents
  invalidateWorld();
  owner_->afterParentChange();
}

Transform* Transform::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    // Each turn takes one name and descends: "a/b" looks for "a" here, then "b" under it. The
    // first child with the name is taken with no backtracking to a namesake, and an empty path
    // returns this transform.
    const std::string_view name = path.substr(0, slash);
    const auto it = std::find_if(at->children_.begin(), at->children_.end(),
                                 [&](const Transform* c) { return c->object().name() == name; });
    if (it == at->children_.end()) return nullptr;
    at = *it;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

bool Transform::isChildOf(const Transform& ancestor) const {
  // Starts at the parent, so a transform does not count as its own child.
  for (const Transform* at = parent_; at; at = at->parent_) {
    if (at == &ancestor) return true;
  }
  return false;
}

}  // namespace engine
