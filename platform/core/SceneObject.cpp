/*
 * Ties one object's active state, components and root membership to its scene. An object is active
 * in the hierarchy when its own flag and its parent's hierarchy state are both on, and a change of
 * that state travels down the subtree. Transform reports placement and parent changes here, and
 * the scene hears of those that concern colliders or its root list.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name, std::uint64_t creationOrder)
    : scene_(&scene),
      transform_(*this),
      name_(std::move(name)),
      token_(Liveness::acquire()),
      creationOrder_(creationOrder) {}

SceneObject::~SceneObject() { Liveness::release(token_); }

Component& SceneObject::attach(std::unique_ptr<Component> component, std::uint16_t phases) {
  Component& added = *component;
  added.object_ = this;
  added.token_ = Liveness::acquire();
  // Sorts by object first, then by attach position: the second component of object 3 gets 3 *
  // 65536 + 1 = 196609.
  added.order_ = (creationOrder_ << 16) | (components_.size() & 0xffff);
  added.phases_ = phases;
  components_.push_back(std::move(component));
  scene_->componentAttached(added);
  return added;
}

bool SceneObject::parentActiveInHierarchy() const {
  const Transform* parent = transform_.parent();
  return parent == nullptr || parent->object().activeInHierarchy_;
}

void SceneObject::setActive(bool active) {
  if (destroyed_ || activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActiveInHierarchy();
}

void SceneObject::refreshActiveInHierarchy() {
  const bool now = activeSelf_ && parentActiveInHierarchy();
  // An unchanged result ends the walk, so a child switched off by its own flag shields its
  // subtree.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  for (std::size_t i = 0; i < components_.size(); ++i) scene_->refreshEnabled(*components_[i]);
  for (std::size_t i = 0; i < transform_.children().size(); ++i) {
    transform_.children()[i]->object().refreshActiveInHierarchy();
  }
}

void SceneObject::keepAcrossReloads() {
  if (transform_.parent()) transform_.setParent(nullptr, true);
  keptAcrossReloads_ = true;
}

void SceneObject::onWorldPlacementChanged() {
  if (colliderCount > 0) scene_->objectMoved(*this);
}

void SceneObject::beforeParentChange() {
  // The old parent is still set here, so null means the object is leaving the root list.
  if (!transform_.parent() && !destroyed_) scene_->rootRemoved(transform_);
}

void SceneObject::afterParentChange() {
  if (!transform_.parent() && !destroyed_) scene_->rootAdded(transform_);
  refreshActiveInHierarchy();
}

}  // namespace engine
