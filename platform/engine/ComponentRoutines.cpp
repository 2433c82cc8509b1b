#include "platform/core/Component.h"

#include "platform/engine/Engine.h"

namespace engine {

// Component's routine and delayed-call members run on the engine's scheduler, which the core
// floor knows only by name; so they are defined here, on the floor that composes the two.
RoutineHandle Component::startRoutine(Routine routine) { return engine().routines().start(*this, std::move(routine)); }

void Component::stopRoutine(const RoutineHandle& handle) { engine().routines().stop(handle); }

void Component::stopAllRoutines() { engine().routines().stopAllOf(*this); }

void Component::invoke(std::string_view name, float seconds, std::function<void()> operation) {
  engine().routines().invoke(*this, name, seconds, std::move(operation));
}

void Component::cancelInvoke(std::string_view name) { engine().routines().cancelInvoke(*this, name); }

bool Component::isInvoking(std::string_view name) const { return engine().routines().isInvoking(*this, name); }

}  // namespace engine
