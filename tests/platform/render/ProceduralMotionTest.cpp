/*
 * Plays named animator states on a small figure, runs real engine frames and reads the limbs'
 * local transforms to see how each state moves them. The fixture ties each state name to a kind of
 * motion and binds three limbs. The tests then check swing, bob, raised pose and shake against the
 * configured amounts, and that limbs come back to rest when the state changes.
 */
#include "platform/render/ProceduralMotion.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/engine/Engine.h"
#include "platform/render/Animator.h"

namespace engine {
namespace {

using Limb = ProceduralMotion::Limb;
using Kind = ProceduralMotion::Kind;

// A figure: a body at (0, 0.6, 0) with a leg and an arm, driven by the states a game would name.
class ProceduralMotionTest : public ::testing::Test {
 protected:
  // The limbs get their positions before they are bound, and the tests use these same positions as
  // the rest pose. The arm hangs from the body, the leg from the root.
  void SetUp() override {
    SceneObject& root = engine.scene().create("Figure");
    animator = &root.add<Animator>("Idle");
    body = &engine.scene().create("Body", &root.transform()).transform();
    body->setLocalPosition({0.0f, 0.6f, 0.0f});
    leg = &engine.scene().create("LeftLeg", &root.transform()).transform();
    leg->setLocalPosition({-0.1f, 0.5f, 0.0f});
    arm = &engine.scene().create("LeftArm", body).transform();
    arm->setLocalPosition({-0.25f, 0.3f, 0.0f});
    auto& motion = root.add<ProceduralMotion>();
    motion.bind(Limb::Body, *body);
    motion.bind(Limb::LeftLeg, *leg);
    motion.bind(Limb::LeftArm, *arm);
    motion.setMotion("Idle", {Kind::Breathe, 0.4f, 0.01f});
    motion.setMotion("Run", {Kind::Swing, 2.5f, 40.0f});
    motion.setMotion("Pose", {Kind::Raise, 1.0f, 150.0f});
    motion.setMotion("MachineAnim", {Kind::Shake, 9.0f, 0.02f});
  }

  // The leg's swing, signed: positive forward.
  float legPitch() const { return deltaAngle(0.0f, leg->localEulerAngles().x); }
  // Measured in the parent's space, so a parent that moves does not count as movement of the limb.
  float restDistance(const Transform& limb, Vec3 rest) const { return glm::length(limb.localPosition() - rest); }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) engine.runFrame(1.0f / 60);
  }

  Engine engine;
  Animator* animator = nullptr;
  Transform* body = nullptr;
  Transform* leg = nullptr;
  Transform* arm = nullptr;
};

TEST_F(ProceduralMotionTest, RunSwingsTheLegBothWaysAndTheArmAgainstIt) {
  animator->play("Run");
  float lowest = 0.0f;
  float highest = 0.0f;
  bool armAgainstLeg = true;
  // 60 frames are one second, long enough for the leg to reach both ends of its swing.
  for (int i = 0; i < 60; ++i) {
    run(1);
    const float pitch = legPitch();
    lowest = std::min(lowest, pitch);
    highest = std::max(highest, pitch);
    const float armPitch = deltaAngle(0.0f, arm->localEulerAngles().x);
    // Near the middle of the swing the signs mean little, so only frames with the leg beyond 5
    // degrees count. There a product of zero or more means the arm stood still or went the same
    // way.
    if (std::abs(pitch) > 5.0f && pitch * armPitch >= 0.0f) armAgainstLeg = false;
  }
  EXPECT_GT(highest, 30.0f);
  EXPECT_LT(lowest, -30.0f);
  EXPECT_LE(highest, 40.01f);
  EXPECT_TRUE(armAgainstLeg);
  // The limb pivots in place: only its rotation moves.
  EXPECT_LT(restDistance(*leg, {-0.1f, 0.5f, 0.0f}), 1e-5f);
}

TEST_F(ProceduralMotionTest, IdleKeepsLimbsAtRestWithinASmallBobAndRunReturnsToIt) {
  // Each state gets 45 frames, so whatever is left of the run has to be gone within 0.75 seconds
  // of returning to Idle.
  for (const char* state : {"Idle", "Run", "Idle"}) {
    animator->play(state);
    run(45);
  }
  for (int i = 0; i < 30; ++i) {
    run(1);
    EXPECT_NEAR(legPitch(), 0.0f, 1e-3f);
    EXPECT_NEAR(deltaAngle(0.0f, arm->localEulerAngles().x), 0.0f, 1e-3f);
    // The configured bob of 0.01 with a little room for rounding.
    EXPECT_LE(restDistance(*body, {0.0f, 0.6f, 0.0f}), 0.0101f);
  }
}

TEST_F(ProceduralMotionTest, PoseHoldsTheArmRaisedWithoutSwing) {
  animator->play("Pose");
  run(2);
  const Quat held = arm->localRotation();
  // The arm hangs down at rest; raised, it points up and out to its side.
  const Vec3 hand = held * Vec3(0.0f, -1.0f, 0.0f);
  EXPECT_GT(hand.y, 0.5f);
  // The left arm sits at negative x, so its own side is the negative one.
  EXPECT_LT(hand.x, 0.0f);
  run(37);
  // Turning one rotation back by the other leaves no angle if the pose was truly held over the 37
  // frames.
  EXPECT_LT(glm::length(glm::eulerAngles(arm->localRotation() * glm::inverse(held))), 1e-4f);
  EXPECT_NEAR(legPitch(), 0.0f, 1e-3f);
}

TEST_F(ProceduralMotionTest, MachineShakeJittersTheBodyAndStopsAtRest) {
  animator->play("MachineAnim");
  float farthest = 0.0f;
  Vec3 last = body->localPosition();
  int moves = 0;
  for (int i = 0; i < 30; ++i) {
    run(1);
    farthest = std::max(farthest, restDistance(*body, {0.0f, 0.6f, 0.0f}));
    // Counts frames that differ from the one before, which tells a steady jitter from a single
    // shift that is then held.
    if (glm::length(body->localPosition() - last) > 1e-4f) ++moves;
    last = body->localPosition();
  }
  EXPECT_GT(farthest, 0.01f);
  // Slightly more than 0.02 times the square root of two, about 0.0283, which is how far a shift
  // of 0.02 along two axes at once reaches.
  EXPECT_LE(farthest, 0.0285f);
  EXPECT_GT(moves, 25);

  // A state without a motion (the machine's Idle) holds the rest pose.
  animator->play("Idle after work");
  // A single frame has to be enough to put the body back.
  run(1);
  EXPECT_LT(restDistance(*body, {0.0f, 0.6f, 0.0f}), 1e-6f);
  EXPECT_NEAR(body->localEulerAngles().y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
