/*
 * Reaches the scene and engine through the owning object, and hands routines and delayed calls to
 * the engine's scheduler with the component itself as their owner. `object_` starts null, so
 * transform, scene, engine and the calls built on them need it set first. Destruction releases the
 * life token, after which handles holding it read as absent.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace engine {

Component::~Component() { Liveness::release(token_); }

Transform& Component::transform() const { return object_->transform(); }

Scene& Component::scene() const { return object_->scene(); }

Engine& Component::engine() const { return object_->scene().engine(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && object_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag has already changed, so isActiveAndEnabled gives the new answer during the refresh.
  object_->scene().refreshEnabled(*this);
}

RoutineHandle Component::startRoutine(Routine routine) { return engine().routines().start(*this, std::move(routine)); }

void Component::stopRoutine(const RoutineHandle& handle) { engine().routines().stop(handle); }

void Component::stopAllRoutines() { engine().routines().stopAllOf(*this); }

void Component::invoke(std::string_view name, float seconds, std::function<void()> operation) {
  engine().routines().invoke(*this, name, seconds, std::move(operation));
}

void Component::cancelInvoke(std::string_view name) { engine().routines().cancelInvoke(*this, name); }

bool Component::isInvoking(std::string_view name) const { return engine().routines().isInvoking(*this, name); }

}  // namespace engine
