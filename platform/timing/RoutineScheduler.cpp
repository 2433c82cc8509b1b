/*
 * Holds coroutines and delayed calls in two lists and drives both from runDue. start runs a
 * coroutine to its first wait through step, which records the time, frame and physics step count
 * that due later measures from. Stopping or cancelling only marks an entry; the sweep that ends
 * runDue does the erasing, so indexes hold while routines and operations run.
 */
#include "platform/timing/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"

namespace engine {
namespace {
// Frame times add up in floating point; 60 frames of 1/60 s must count as one second.
constexpr double kTimeSlack = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  // An entry whose coroutine is already destroyed holds an empty handle, so none is destroyed
  // twice.
  for (auto& routine : routines_) {
    if (routine.handle) routine.handle.destroy();
  }
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
  Routine::Handle handle = routine.release();
  if (!handle) return {};
  const std::uint64_t id = nextId_++;
  routines_.push_back({id, &owner, owner.lifeToken(), handle, now_, frame_, physicsSteps_, false, false});
  // A routine that ends without waiting is finished here, so running() is already false for the
  // handle returned.
  step(routines_.size() - 1);
  return RoutineHandle(id);
}

void RoutineScheduler::step(std::size_t index) {
  Routine::Handle handle = routines_[index].handle;
  // While this is set, stop() only marks the entry, because a coroutine must not be destroyed
  // while it is executing.
  routines_[index].resuming = true;
  handle.resume();
  // The routine may have started others, so the entry is looked up again by index.
  Running& routine = routines_[index];
  routine.resuming = false;
  // A finished coroutine stays suspended at its end until destroyed, so both cases free it here.
  if (handle.done() || routine.stopped) {
    handle.destroy();
    routine.handle = {};
    routine.stopped = true;
    needsSweep_ = true;
    return;
  }
  routine.waitStart = now_;
  routine.waitFrame = frame_;
  routine.waitPhysicsSteps = physicsSteps_;
}

void RoutineScheduler::stop(const RoutineHandle& handle) {
  for (auto& routine : routines_) {
    // Ids start at 1, so an empty handle matches nothing.
    if (routine.id != handle.id() || routine.stopped) continue;
    routine.stopped = true;
    needsSweep_ = true;
    // A routine that stops itself, or whose owner is disabled while it runs, goes on to its next
    // wait and is destroyed there.
    if (!routine.resuming) {
      routine.handle.destroy();
      routine.handle = {};
    }
    return;
  }
}

void RoutineScheduler::stopAllOf(const Component& owner) {
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    if (routines_[i].owner == &owner && !routines_[i].stopped) stop(RoutineHandle(routines_[i].id));
  }
}

bool RoutineScheduler::running(const RoutineHandle& handle) const {
  return std::any_of(routines_.begin(), routines_.end(),
                     [&](const Running& r) { return r.id == handle.id() && !r.stopped; });
}

std::size_t RoutineScheduler::runningCount() const {
  return static_cast<std::size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const Running& r) { return !r.stopped; }));
}

bool RoutineScheduler::due(const Running& routine) const {
  // A wait begun in frame 10 is first considered in frame 11, so even a wait of zero seconds gives
  // up a frame.
  if (frame_ <= routine.waitFrame) return false;
  const auto& promise = routine.handle.promise();
  switch (promise.wait) {
    case WaitKind::Seconds:
      // A wait of 0.5 s begun at 2.0 is due once now_ reaches 2.5, less the slack.
      return now_ - routine.waitStart + kTimeSlack >= static_cast<double>(promise.seconds);
    case WaitKind::PhysicsStep:
      return physicsSteps_ > routine.waitPhysicsSteps;
    case WaitKind::Signal:
      return !promise.signal || promise.signal->done;
    case WaitKind::Frame:
    case WaitKind::None:
      return true;
  }
  return true;
}

void RoutineScheduler::invoke(Component& owner, std::string_view name, float seconds, std::function<void()> operation) {
  // The frame is kept beside the due time so that a delay of zero still runs in a later frame.
  delayed_.push_back({&owner, owner.lifeToken(), std::string(name), now_ + static_cast<double>(seconds), frame_,
                      std::move(operation), false});
}

void RoutineScheduler::cancelInvoke(const Component& owner, std::string_view name) {
  for (auto& call : delayed_) {
    if (call.owner == &owner && call.name == name && !call.cancelled) {
      call.cancelled = true;
      needsSweep_ = true;
    }
  }
}

bool RoutineScheduler::isInvoking(const Component& owner, std::string_view name) const {
  return std::any_of(delayed_.begin(), delayed_.end(), [&](const Delayed& call) {
    return call.owner == &owner && call.name == name && !call.cancelled && Liveness::alive(call.ownerToken);
  });
}

void RoutineScheduler::runDue(double now, std::uint64_t frame) {
  setClock(now, frame);
  // Routines started during this pass wait at least until the next frame, so the growing list is safe.
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    Running& routine = routines_[i];
    if (routine.stopped) continue;
    if (!Liveness::alive(routine.ownerToken)) {
      stop(RoutineHandle(routine.id));
      continue;
    }
    // step may grow the list and move its entries, so the reference is not used after it.
    if (due(routine)) step(i);
  }
  for (std::size_t i = 0; i < delayed_.size(); ++i) {
    Delayed& call = delayed_[i];
    if (call.cancelled) continue;
    if (!Liveness::alive(call.ownerToken)) {
      call.cancelled = true;
      needsSweep_ = true;
      continue;
    }
    if (frame_ <= call.frame || now_ + kTimeSlack < call.due) continue;
    // Marked before it runs, so the operation can invoke the same name again and isInvoking sees
    // only the new call.
    call.cancelled = true;
    needsSweep_ = true;
    // Moved out first, since the operation may add delayed calls and so move the entry it came
    // from.
    auto operation = std::move(call.operation);
    operation();
  }
  sweep();
}

void RoutineScheduler::sweep() {
  if (!needsSweep_) return;
  routines_.erase(
      std::remove_if(routines_.begin(), routines_.end(), [](const Running& r) { return r.stopped && !r.resuming; }),
      routines_.end());
  delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(), [](const Delayed& d) { return d.cancelled; }),
                 delayed_.end());
  needsSweep_ = false;
}

}  // namespace engine
