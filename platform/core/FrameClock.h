#pragma once

#include <cstdint>

namespace engine {

// The engine's time as components see it. Inside physics-step callbacks the frame time is the
// physics step.
struct FrameClock {
  static constexpr float kPhysicsStep = 0.02f;

  float deltaTime = 0.0f;   // the current phase's step: frame time, or the physics step
  float frameTime = 0.0f;   // this frame's time
  double time = 0.0;        // seconds since the engine started, as of this frame
  std::uint64_t frame = 0;  // frames run so far, this one included
  int physicsStepsThisFrame = 0;
};

}  // namespace engine
