#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"

namespace engine {

// Only a scene torn down without its hooks gets here registered; the world outlives the scene.
Collider::~Collider() {
  if (world_) world_->forget(*this);
}

void Collider::setTrigger(bool trigger) {
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  shapeChanged();
}

void Collider::setCenter(Vec3 center) {
  center_ = center;
  shapeChanged();
}

int Collider::layer() const { return object().layer(); }

void Collider::onEnable() { physics().add(*this); }

void Collider::onDisable() {
  if (world_) world_->remove(*this);
}

void Collider::shapeChanged() {
  if (world_) world_->markMoved(slot_);
}

}  // namespace engine
