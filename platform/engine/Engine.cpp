/*
 * Lends every subsystem to one service registry and then drives them through each frame. Replacing
 * the input or the renderer lends the new object in its place. runFrame updates the shared clock
 * before it calls any subsystem, and deltaTime holds the physics step only while the physics loop
 * runs.
 */
#include "platform/engine/Engine.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/StopSignals.h"
#include "platform/render/NullRenderer.h"
#include "platform/storage/PreferenceStore.h"

namespace engine {

Engine::Engine(EngineOptions options)
    : random_(options.seed),
      input_(std::make_unique<Input>()),
      renderer_(std::make_unique<NullRenderer>()),
      scene_(services_) {
  services_.lend(log_);
  services_.lend(random_);
  services_.lend(clock_);
  services_.lend(physics_);
  services_.lend(tweens_);
  services_.lend(routines_);
  services_.lend(screen_);
  services_.lend(application_);
  services_.lend(*input_);
  services_.lend(*renderer_);
  scene_.setPlacementListener(&physics_);
  pendingPauses_.reserve(4);
}

// `input` must not be null. The assignment destroys the old object, so references taken earlier
// from input() end here.
void Engine::setInput(std::unique_ptr<Input> input) {
  input_ = std::move(input);
  services_.lend(*input_);
}

// After the swap the parameter holds the old renderer, which stays alive while the new one is
// lent.
std::unique_ptr<Renderer> Engine::setRenderer(std::unique_ptr<Renderer> renderer) {
  std::swap(renderer_, renderer);
  services_.lend(*renderer_);
  return renderer;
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
  // The flag lets a signal act once; later frames skip this block.
  if (!stoppedBySignal_ && stopSignal() != 0) {
    // Leaving on a signal is leaving the application: paused first, so the game saves as it does then.
    stoppedBySignal_ = true;
    log_.info(fmt::format("Signal {} received; saving as on a pause and quitting", stopSignal()));
    pendingPauses_.push_back(true);
    application_.requestQuit();
  }
  for (const bool paused : pendingPauses_) scene_.sendApplicationPause(paused);
  pendingPauses_.clear();

  scene_.runFirstFrames();

  physicsAccumulator_ += frameTime;
  clock_.physicsStepsThisFrame = 0;
  clock_.deltaTime = FrameClock::kPhysicsStep;
  // A small slack keeps 0.02 s frames from losing a step to rounding.
  while (physicsAccumulator_ + 1e-6f >= FrameClock::kPhysicsStep) {
    // If the step is 0.02, a frame of 0.05 runs two steps and carries 0.01 over.
    physicsAccumulator_ -= FrameClock::kPhysicsStep;
    ++clock_.physicsStepsThisFrame;
    routines_.countPhysicsStep();
    scene_.runPhysicsStep();
    physics_.runTriggerPass();
  }
  // The slack can leave the last subtraction slightly below zero.
  physicsAccumulator_ = std::max(physicsAccumulator_, 0.0f);
  clock_.deltaTime = frameTime;

  scene_.runFrame();
  routines_.runDue(clock_.time, clock_.frame);
  tweens_.advance(frameTime);
  scene_.runLateFrame();
  scene_.finishFrame();
  renderer_->render(scene_);
  if (PreferenceStore* preferences = services_.find<PreferenceStore>()) preferences->retryPendingWrites();
}

}  // namespace engine
