/*
 * Runs one frame in a fixed order: pause notices, first-frame hooks, physics steps, frame hooks,
 * due routines, tweens, late-frame hooks, destruction and reload, then rendering. Clock and
 * routine times are set before any hook, and deltaTime holds the physics step only during the
 * physics loop.
 */
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/render/NullRenderer.h"

namespace engine {

Engine::Engine(EngineOptions options)
    : random_(options.seed),
      input_(std::make_unique<Input>()),
      renderer_(std::make_unique<NullRenderer>()),
      scene_(*this) {
  scene_.setPlacementListener(&physics_);
  pendingPauses_.reserve(4);
}

Engine::~Engine() = default;

void Engine::runFrame(float frameTime) {
  frameTime = std::max(frameTime, 0.0f);
  clock_.frameTime = frameTime;
  clock_.deltaTime = frameTime;
  clock_.time += frameTime;
  ++clock_.frame;
  routines_.setClock(clock_.time, clock_.frame);

  input_->beginFrame();
  for (const bool paused : pendingPauses_) scene_.sendApplicationPause(paused);
  pendingPauses_.clear();

  scene_.runFirstFrames();

  // Time left over carries to the next frame: 0.05 s gives two steps and keeps 0.01, and another
  // 0.05 s then gives three.
  physicsAccumulator_ += frameTime;
  clock_.physicsStepsThisFrame = 0;
  clock_.deltaTime = FrameClock::kPhysicsStep;
  // A small slack keeps 0.02 s frames from losing a step to rounding.
  while (physicsAccumulator_ + 1e-6f >= FrameClock::kPhysicsStep) {
    physicsAccumulator_ -= FrameClock::kPhysicsStep;
    ++clock_.physicsStepsThisFrame;
    routines_.countPhysicsStep();
    scene_.runPhysicsStep();
    physics_.runTriggerPass();
  }
  // The slack can leave a tiny debt: 0.0199995 passes the test and leaves -0.0000005, dropped
  // here.
  physicsAccumulator_ = std::max(physicsAccumulator_, 0.0f);
  clock_.deltaTime = frameTime;

  scene_.runFrame();
  routines_.runDue(clock_.time, clock_.frame);
  tweens_.advance(frameTime);
  scene_.runLateFrame();
  scene_.finishFrame();
  renderer_->render(scene_);
}

}  // namespace engine
