#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Services.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/timing/RoutineScheduler.h"
#include "platform/tween/TweenRunner.h"

namespace engine {

struct EngineOptions {
  std::uint64_t seed = 1;
};

// Owns the scene and the engine's subsystems, lends each to the services that every floor asks, and
// runs one frame at a time in a fixed order:
// input and application events, first frames, physics steps with their trigger pass, every-frame
// steps, due routines and delayed calls, tweens, late steps, destroys and reload, render; then a
// preference store whose writes failed may try them again. A stop signal (catchStopSignals)
// arrives as an application pause at the start of the next frame, which also requests quit.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Subsystems are declared before the scene so that they outlive it.
  Log& log() { return log_; }
  Random& random() { return random_; }
  const FrameClock& clock() const { return clock_; }
  PhysicsWorld& physics() { return physics_; }
  TweenRunner& tweens() { return tweens_; }
  RoutineScheduler& routines() { return routines_; }
  Input& input() { return *input_; }
  Renderer& renderer() { return *renderer_; }
  // Written by the host's surface alone.
  Screen& screen() { return screen_; }
  Application& application() { return application_; }
  // The subsystems above, lent, with audio, haptics, analytics and the other services, by type.
  Services& services() { return services_; }
  Scene& scene() { return scene_; }

  void setInput(std::unique_ptr<Input> input);
  // Returns the renderer it replaces, which may be put back later.
  std::unique_ptr<Renderer> setRenderer(std::unique_ptr<Renderer> renderer);

  void loadScene(Scene::Builder builder) { scene_.load(std::move(builder)); }
  // A frame of `frameTime` seconds, taken as given: a real-time loop clamps its stalls itself
  // (RealTimePacer), a simulated clock runs at whatever frame time it was given.
  void runFrame(float frameTime);

  // Delivered at the start of the next frame, in the order posted.
  void postApplicationPause(bool paused) { pendingPauses_.push_back(paused); }

 private:
  Log log_;
  Random random_;
  FrameClock clock_;
  PhysicsWorld physics_;
  TweenRunner tweens_;
  RoutineScheduler routines_;
  Screen screen_;
  Application application_;
  Services services_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Renderer> renderer_;
  float physicsAccumulator_ = 0.0f;
  std::vector<bool> pendingPauses_;
  bool stoppedBySignal_ = false;
  Scene scene_;
};

}  // namespace engine
