/*
 * Forwards to the scene through object_, which is still null in a subclass's constructor, so these
 * accessors work only once the component is attached.
 */
#include "platform/core/Component.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace engine {

Component::~Component() { Liveness::release(token_); }

Transform& Component::transform() const { return object_->transform(); }

Scene& Component::scene() const { return object_->scene(); }

Services& Component::services() const { return object_->scene().services(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && object_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The scene compares with the state last reported, so enabling under an inactive object runs no
  // hook.
  object_->scene().refreshEnabled(*this);
}

}  // namespace engine
