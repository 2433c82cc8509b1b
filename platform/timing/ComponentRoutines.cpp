#include "platform/core/Component.h"

#include "platform/timing/RoutineScheduler.h"

namespace engine {

// Component's routine and delayed-call members run on the scheduler, which the core floor knows
// only by name; so they are defined here, on the floor that knows both.
RoutineHandle Component::startRoutine(Routine routine) { return routines().start(*this, std::move(routine)); }

void Component::stopRoutine(const RoutineHandle& handle) { routines().stop(handle); }

void Component::stopAllRoutines() { routines().stopAllOf(*this); }

void Component::invoke(std::string_view name, float seconds, std::function<void()> operation) {
  routines().invoke(*this, name, seconds, std::move(operation));
}

void Component::cancelInvoke(std::string_view name) { routines().cancelInvoke(*this, name); }

bool Component::isInvoking(std::string_view name) const { return routines().isInvoking(*this, name); }

}  // namespace engine
