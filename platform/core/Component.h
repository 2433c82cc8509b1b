#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Liveness.h"
#include "platform/core/Services.h"

namespace engine {

class Application;
class Collider;
class Input;
class Log;
class PhysicsWorld;
class Random;
class Renderer;
class Routine;
class RoutineHandle;
class RoutineScheduler;
class Scene;
class SceneObject;
class Screen;
class Transform;
class TweenRunner;
struct FrameClock;

namespace Phase {
enum : std::uint16_t {
  FirstFrame = 1 << 0,
  Frame = 1 << 1,
  PhysicsStep = 1 << 2,
  LateFrame = 1 << 3,
  Pause = 1 << 4,
};
}

// A piece of behaviour on a scene object. The hooks run at the moments of the frame order; a
// subclass overrides the ones it needs, and must keep those overrides public.
class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  Scene& scene() const;
  // The engine's subsystems and services, through the scene; a component includes the header of
  // the one it uses.
  Services& services() const;
  Log& log() const { return services().lent<Log>(); }
  Random& random() const { return services().lent<Random>(); }
  const FrameClock& clock() const { return services().lent<FrameClock>(); }
  PhysicsWorld& physics() const { return services().lent<PhysicsWorld>(); }
  TweenRunner& tweens() const { return services().lent<TweenRunner>(); }
  RoutineScheduler& routines() const { return services().lent<RoutineScheduler>(); }
  Input& input() const { return services().lent<Input>(); }
  Renderer& renderer() const { return services().lent<Renderer>(); }
  Screen& screen() const { return services().lent<Screen>(); }
  Application& application() const { return services().lent<Application>(); }
  LifeToken lifeToken() const { return token_; }
  bool destroyed() const { return destroyed_; }
  // Creation order of the object, then the index on it: the order of every phase.
  std::uint64_t order() const { return order_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // At creation: every component of a built or cloned tree, before the build call returns.
  virtual void onCreate() {}
  // Whenever the component becomes active and enabled / stops being so (also before destruction).
  virtual void onEnable() {}
  virtual void onDisable() {}
  // Once, at the start of the frame after the component first became active and enabled.
  virtual void onFirstFrame() {}
  virtual void onFrame() {}
  virtual void onPhysicsStep() {}
  virtual void onLateFrame() {}
  // When the object is destroyed or the component is removed, at the end of the frame.
  virtual void onDestroy() {}
  virtual void onContactBegin(Collider& /*other*/) {}
  virtual void onContactEnd(Collider& /*other*/) {}
  virtual void onApplicationPause(bool /*paused*/) {}

  // Waiting routines run on this component and end when it is disabled or destroyed.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(const RoutineHandle& handle);
  void stopAllRoutines();
  // Runs `operation` after `seconds`, under `name` so that it can be cancelled or asked about.
  void invoke(std::string_view name, float seconds, std::function<void()> operation);
  void cancelInvoke(std::string_view name);
  bool isInvoking(std::string_view name) const;

 private:
  friend class Scene;
  friend class SceneObject;

  SceneObject* object_ = nullptr;
  LifeToken token_{};
  std::uint64_t order_ = 0;  // (object creation order, index on the object): the order of every phase
  std::uint16_t phases_ = 0;
  bool enabled_ = true;
  bool wasActiveAndEnabled_ = false;
  bool created_ = false;
  bool firstFrameQueued_ = false;
  bool firstFrameDone_ = false;
  bool destroyed_ = false;
};

}  // namespace engine
