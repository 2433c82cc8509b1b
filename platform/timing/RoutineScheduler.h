#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Liveness.h"
#include "platform/timing/Routine.h"

namespace engine {

class Component;

// Runs waiting routines and delayed calls. Each belongs to a component: routines end when it is
// disabled or destroyed, delayed calls when it is destroyed.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait, like a call, then from the due phase of
  // later frames. `now` and `frame` are the engine clock's values for the current frame.
  RoutineHandle start(Component& owner, Routine routine);
  void stop(const RoutineHandle& handle);
  void stopAllOf(const Component& owner);
  bool running(const RoutineHandle& handle) const;
  std::size_t runningCount() const;

  void invoke(Component& owner, std::string_view name, float seconds, std::function<void()> operation);
  void cancelInvoke(const Component& owner, std::string_view name);
  bool isInvoking(const Component& owner, std::string_view name) const;

  // The due phase of the frame: resumes routines and runs delayed calls whose time has come.
  void runDue(double now, std::uint64_t frame);
  // The clock as the frame sees it, for waits that begin within the frame.
  void setClock(double now, std::uint64_t frame) {
    now_ = now;
    frame_ = frame;
  }
  // Called as each physics step begins, for routines waiting for one.
  void countPhysicsStep() { ++physicsSteps_; }

 private:
  struct Running {
    std::uint64_t id;
    const Component* owner;
    LifeToken ownerToken;
    Routine::Handle handle;
    double waitStart;
    std::uint64_t waitFrame;
    std::uint64_t waitPhysicsSteps;
    bool stopped;
    bool resuming;
  };
  struct Delayed {
    const Component* owner;
    LifeToken ownerToken;
    std::string name;
    double due;
    std::uint64_t frame;
    std::function<void()> operation;
    bool cancelled;
  };

  void step(std::size_t index);
  bool due(const Running& routine) const;
  void sweep();

  std::vector<Running> routines_;
  std::vector<Delayed> delayed_;
  std::uint64_t nextId_ = 1;
  double now_ = 0.0;
  std::uint64_t frame_ = 0;
  std::uint64_t physicsSteps_ = 0;
  bool needsSweep_ = false;
};

}  // namespace engine
