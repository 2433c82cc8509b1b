#include "platform/render/ProceduralMotion.h"

#include <cmath>

#include "platform/core/FrameClock.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Animator.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.28318530718f;
// While walking the body rises this share of the swing amplitude, in metres per degree.
constexpr float kStepBobPerDegree = 0.0008f;
// The shake's second axis and twist run at other rates, so the jitter never looks like a line.
constexpr float kShakeSecondRate = 1.37f;
constexpr float kShakeTwistDegreesPerMetre = 60.0f;

std::size_t indexOf(ProceduralMotion::Limb limb) { return static_cast<std::size_t>(limb); }

}  // namespace

// Captures the current local pose as rest, so bind before anything has moved the limb; binding
// again replaces both the target and its rest pose.
void ProceduralMotion::bind(Limb limb, Transform& transform) {
  limbs_[indexOf(limb)] = {transform, transform.localPosition(), transform.localRotation()};
}

void ProceduralMotion::setMotion(std::string_view state, Motion motion) {
  for (Entry& entry : motions_) {
    if (entry.state == state) {
      entry.motion = motion;
      return;
    }
  }
  motions_.push_back({std::string(state), motion});
}

const ProceduralMotion::Motion* ProceduralMotion::motionFor(const std::string& state) const {
  for (const Entry& entry : motions_) {
    if (entry.state == state) return &entry.motion;
  }
  return nullptr;
}

// Starts from the stored rest pose and not from the current one, so offsets do not add up from
// frame to frame.
void ProceduralMotion::pose(Limb limb, Vec3 offset, Vec3 degrees) {
  Bound& bound = limbs_[indexOf(limb)];
  Transform* target = bound.transform.get();
  if (!target) return;
  target->setLocalPosition(bound.restPosition + offset);
  target->setLocalRotation(bound.restRotation * fromEuler(degrees));
}

void ProceduralMotion::onLateFrame() {
  if (!animator_) animator_ = object().get<Animator>();
  const Animator* animator = animator_.get();
  const Motion* motion = animator ? motionFor(animator->currentState()) : nullptr;
  const Motion rest{};
  const Motion& now = motion ? *motion : rest;

  const float phase = static_cast<float>(std::fmod(clock().time * now.frequency, 1.0)) * kTwoPi;
  const float wave = std::sin(phase);
  Vec3 body{0.0f};
  Vec3 bodyTurn{0.0f};
  float armSwing = 0.0f;
  float legSwing = 0.0f;
  float armRaise = 0.0f;
  switch (now.kind) {
    case Kind::Rest:
      break;
    case Kind::Breathe:
      body.y = now.amplitude * (0.5f + 0.5f * wave);
      break;
    case Kind::Swing:
      legSwing = now.amplitude * wave;
      armSwing = -legSwing;
      // Two steps per cycle: the body is highest as the legs pass each other.
      body.y = now.amplitude * kStepBobPerDegree * std::abs(std::cos(phase));
      break;
    case Kind::Raise:
      armRaise = now.amplitude;
      break;
    case Kind::Shake:
      body.x = now.amplitude * wave;
      body.z = now.amplitude * std::sin(phase * kShakeSecondRate);
      bodyTurn.y = now.amplitude * kShakeTwistDegreesPerMetre * std::cos(phase * kShakeSecondRate);
      break;
  }
  if (now.kind == Kind::Swing) {
    // A leg is at the front of its swing a quarter and three quarters into the cycle.
    const auto steps = static_cast<long long>(std::floor(clock().time * now.frequency * 2.0 - 0.5));
    if (steps_ && steps > *steps_ && onFootfall_) onFootfall_();
    steps_ = steps;
  } else {
    steps_.reset();
  }
  pose(Limb::Body, body, bodyTurn);
  pose(Limb::LeftArm, {}, {armSwing, 0.0f, -armRaise});
  pose(Limb::RightArm, {}, {-armSwing, 0.0f, armRaise});
  pose(Limb::LeftLeg, {}, {legSwing, 0.0f, 0.0f});
  pose(Limb::RightLeg, {}, {-legSwing, 0.0f, 0.0f});
}

}  // namespace engine
