#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <glm/gtx/string_cast.hpp>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/timing/Routine.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenRunner.h"

namespace test {

constexpr float kTweenFrame = 1.0f / 60.0f;

MATCHER_P2(NearVec3, expected, tolerance, "within " + std::to_string(tolerance) + " of " + glm::to_string(expected)) {
  *result_listener << "which is " << glm::to_string(arg);
  return glm::all(glm::lessThanEqual(glm::abs(arg - expected), engine::Vec3(tolerance)));
}

// Runs a step in the every-frame phase of one frame, the way game components start tweens.
class FrameStep : public engine::Component {
 public:
  FrameStep(std::uint64_t frame, std::function<void()> step) : frame_(frame), step_(std::move(step)) {}
  void onFrame() override {
    if (clock().frame == frame_) step_();
  }

 private:
  std::uint64_t frame_;
  std::function<void()> step_;
};

// A component with nothing to do of its own, to run routines on.
class RoutineHost : public engine::Component {};

// Notes the frame in which a routine waiting on `signal` goes on.
inline engine::Routine noteResume(std::shared_ptr<const engine::CompletionSignal> signal, const engine::Engine& engine,
                                  std::uint64_t& resumedIn) {
  co_await engine::waitFor(std::move(signal));
  resumedIn = engine.clock().frame;
}

class TweenTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  engine::TweenRunner& tweens = engine.tweens();

  engine::Transform& make(const char* name, engine::Transform* parent = nullptr) {
    return engine.scene().create(name, parent).transform();
  }
  void atFrame(std::uint64_t frame, std::function<void()> step) {
    engine.scene().create("Step").add<FrameStep>(frame, std::move(step));
  }
  void run(int frames, float frameTime = kTweenFrame) {
    for (int i = 0; i < frames; ++i) engine.runFrame(frameTime);
  }
  std::uint64_t frame() const { return engine.clock().frame; }
};

}  // namespace test
