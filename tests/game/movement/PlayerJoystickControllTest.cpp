/*
 * Drives PlayerJoystickControll frame by frame with a held stick or set axes and compares speed,
 * facing, fall and animation with sums worked out here. A frame's work is split: the physics step
 * turns the input into MovementVector, the speed is smoothed and the character moved once a frame,
 * and the late part picks Run or Idle from MovementVector. The physics step still sees the
 * previous stick, so the animation follows a release one frame after the speed does. stopMoving
 * halts steering and movement while the ground test and gravity go on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/movement/Camera_Follow.h"
#include "game/movement/PlayerJoystickControll.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Animator.h"
#include "platform/ui/FloatingJoystick.h"
#include "support/AllocationCounter.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// Frames as long as the physics step, so every frame runs exactly one physics step.
constexpr float kStep = engine::FrameClock::kPhysicsStep;
constexpr float kKeep = 1.0f - 0.13f;  // what one speed smoothing leaves of the gap
// What velY loses per physics step off the ground: 0.1962 at a step of 0.02 s.
constexpr float kFallPerStep = 9.81f * kStep;
// Curve at 0 is not 0, so releasing shows both smoothings: towards 3 x 0.2, then towards 0.
constexpr float kCurveAtRest = 0.2f;

// The scene's reply curve as a formula, used for the expected speeds: a push of 0.5 gives 0.6 and
// one of 0.11 gives 0.288. It has to match the curve set in PlayerScene.
float curveAt(float deflection) { return kCurveAtRest + (1.0f - kCurveAtRest) * deflection; }

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A player on layer 2 with its own trigger capsule, standing on a solid ground box on layer 0
// (top face at y = 0), a joystick with the default dead zone 0.1, and a level heading object.
struct PlayerScene {
  explicit PlayerScene(Vec3 start = {0, 0, 0}) {
    engine::SceneObject& groundObject = engine.scene().create("Ground");
    groundObject.transform().setPosition({0, -0.5f, 0});
    ground = &groundObject;
    groundObject.add<engine::BoxCollider>().setSize({100, 1, 100});

    heading = &engine.scene().create("Heading").transform();
    stick = &engine.scene().create("Joystick").add<engine::FloatingJoystick>();

    player = &engine.scene().create("Player");
    // The ground test counts layers 0 and 1, so on layer 2 the player's own capsule cannot pass
    // for ground.
    player->setLayer(2);
    player->transform().setPosition(start);
    auto& capsule = player->add<engine::CapsuleCollider>();
    capsule.setTrigger(true);
    capsule.setCenter({0, 1, 0});
    controller = &player->add<engine::CharacterController>();
    controller->setCenter({0, 1, 0});
    animator = &player->add<engine::Animator>();
    movement = &player->add<game::PlayerJoystickControll>();
    movement->joistick = stick;
    movement->m_controller = controller;
    movement->Animator = animator;
    movement->stableForward = heading;
    movement->joistickReplyCurve = engine::Curve::linear(0.0f, kCurveAtRest, 1.0f, 1.0f);
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.runFrame(kStep);
  }
  Vec3 position() const { return player->transform().position(); }
  Vec3 facing() const { return player->transform().forward(); }

  engine::Engine engine;
  engine::SceneObject* ground = nullptr;
  engine::Transform* heading = nullptr;
  engine::FloatingJoystick* stick = nullptr;
  engine::SceneObject* player = nullptr;
  engine::CharacterController* controller = nullptr;
  engine::Animator* animator = nullptr;
  game::PlayerJoystickControll* movement = nullptr;
};

TEST(PlayerJoystickControll, CreationSetsTheSingleton) {
  PlayerScene scene;
  EXPECT_EQ(game::PlayerJoystickControll::me.get(), scene.movement);
  EXPECT_EQ(scene.movement->NumberToChangeSpeed(), 1);
}

// With touch controls the target speed is 3 times the curve's value, and a frame closes 0.13 of
// the gap: from rest a full push gives 0.39 after one frame and about 2.81 after 20. The
// multiplier is applied to the stored speed, so it builds up: 0.39 x 2 = 0.78 after one frame,
// then (0.78 x 0.87 + 0.39) x 2 = 2.137 after two. With axes the target is 3 however far the axis
// is pushed.
TEST(PlayerJoystickControll, SpeedGlidesTowardsItsTargetByAFixedFractionPerFrame) {
  struct Case {
    const char* name;
    bool touchControls;
    Vec2 stick;
    float axisHorizontal;
    int multiplier;
    float moveSmooth;
    int frames;
    float expectedSpeed;
  };
  const Case cases[] = {
      {"touch, full push, one frame", true, {0, 1}, 0, 1, 0.13f, 1, 3.0f * 0.13f},
      {"touch, full push, 20 frames", true, {0, 1}, 0, 1, 0.13f, 20, 3.0f * (1 - std::pow(kKeep, 20.0f))},
      {"touch, half push follows the curve",
       true,
       {0.5f, 0},
       0,
       1,
       0.13f,
       20,
       3.0f * curveAt(0.5f) * (1 - std::pow(kKeep, 20.0f))},
      {"touch, just outside the dead zone",
       true,
       {0.11f, 0},
       0,
       1,
       0.13f,
       20,
       3.0f * curveAt(0.11f) * (1 - std::pow(kKeep, 20.0f))},
      {"touch, a multiplier of 2 compounds",
       true,
       {0, 1},
       0,
       2,
       0.13f,
       2,
       ((3.0f * 0.13f * 2) * kKeep + 3.0f * 0.13f) * 2},
      {"touch, a smoothing above 1 is clamped to a jump", true, {0, 1}, 0, 1, 4.0f, 1, 3.0f},
      {"axes: full top speed, no curve, no multiplier",
       false,
       {0, 0.3f},
       0.5f,
       2,
       0.13f,
       20,
       3.0f * (1 - std::pow(kKeep, 20.0f))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerScene scene;
    scene.movement->touchControls = c.touchControls;
    scene.movement->setNumberToChangeSpeed(c.multiplier);
    scene.movement->moveSmooth = c.moveSmooth;
    // Stick and axis are both set in every case. The axes case pushes the stick as well, and the
    // check on inputX and inputY shows that the source not selected is ignored.
    scene.stick->hold(c.stick);
    scene.engine.input().setAxis("Horizontal", c.axisHorizontal);

    scene.frames(c.frames);

    EXPECT_NEAR(scene.movement->currentSpeed, c.expectedSpeed, 1e-4f);
    EXPECT_TRUE(scene.movement->isMoving);
    const Vec2 steering = c.touchControls ? c.stick : Vec2(c.axisHorizontal, 0.0f);
    EXPECT_FLOAT_EQ(scene.movement->inputX, steering.x);
    EXPECT_FLOAT_EQ(scene.movement->inputY, steering.y);
  }
}

// The speed is read after the measured frame, because the movement uses the speed that this same
// frame has just smoothed. After 10 frames it is about 2.255 and after the 11th about 2.352, so x
// moves by 0.6 x 0.02 x 2.352 = 0.0282. The tolerance is fine enough to tell the two speeds apart.
TEST(PlayerJoystickControll, EachFrameMovesTheCharacterBySpeedTimesFrameTimeAlongTheStick) {
  PlayerScene scene;
  scene.stick->hold({0.6f, 0.8f});
  scene.frames(10);
  const Vec3 before = scene.position();
  scene.frames(1);
  const float speed = scene.movement->currentSpeed;
  const Vec3 moved = scene.position() - before;
  EXPECT_NEAR(moved.x, 0.6f * kStep * speed, 1e-5f);
  EXPECT_NEAR(moved.z, 0.8f * kStep * speed, 1e-5f);
  EXPECT_NEAR(moved.y, 0.0f, 1e-5f) << "the push into the ground is held off by the ground";
}

// Without a push the speed first glides towards 3 x 0.2 = 0.6 and then, in the same frame, towards
// 0. From about 2.815 the first step gives 2.527 and the second 2.198; the next frame ends near
// 1.732. The later push starts from that remainder rather than from 0.
TEST(PlayerJoystickControll, ReleasingSmoothsTheSpeedTwicePerFrameAndKeepsTheFacing) {
  PlayerScene scene;
  scene.stick->hold({0, 1});
  scene.frames(20);
  const float held = scene.movement->currentSpeed;
  const engine::Quat facing = scene.player->transform().rotation();

  scene.stick->release();
  scene.frames(1);
  const float once = (held + (3.0f * kCurveAtRest - held) * 0.13f) * kKeep;
  EXPECT_NEAR(scene.movement->currentSpeed, once, 1e-5f);
  EXPECT_FALSE(scene.movement->isMoving);
  EXPECT_EQ(scene.animator->currentState(), "Run") << "the physics step of this frame still saw the stick";
  const engine::Quat kept = scene.player->transform().rotation();
  EXPECT_NEAR(std::abs(glm::dot(kept, facing)), 1.0f, 1e-6f);

  scene.frames(1);
  const float twice = (once + (3.0f * kCurveAtRest - once) * 0.13f) * kKeep;
  EXPECT_NEAR(scene.movement->currentSpeed, twice, 1e-5f);
  EXPECT_EQ(scene.animator->currentState(), "Idle");
  EXPECT_FALSE(scene.animator->getBool("IsRunning"));

  scene.stick->hold({0, 1});
  scene.frames(1);
  EXPECT_NEAR(scene.movement->currentSpeed, twice + (3.0f - twice) * 0.13f, 1e-5f) << "resumes from where it was";
}

// lookRotation is a direction whose length carries the deflection: a stick at (0.6, 0.8) aims for
// (108, 0, 144), and half a push up for 90 along z. At a tenth of the gap per frame, 0.9^300
// leaves nothing measurable, so 300 frames stand for the limit. The character's forward is that
// vector's direction.
TEST(PlayerJoystickControll, FacingConvergesOnTheStickDirectionWithLength180TimesTheDeflection) {
  struct Case {
    const char* name;
    Vec2 stick;
    float turnSmooth;
    int frames;
    Vec3 expectedFacing;
  };
  const Case cases[] = {
      {"half up", {0, 0.5f}, 0.1f, 300, {0, 0, 90}},
      {"full left", {-1, 0}, 0.1f, 300, {-180, 0, 0}},
      {"diagonal", {0.6f, 0.8f}, 0.1f, 300, {108, 0, 144}},
      {"a smoothing above 1 is clamped to a jump", {0, 1}, 3.0f, 1, {0, 0, 180}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerScene scene;
    scene.movement->turnSmooth = c.turnSmooth;
    scene.stick->hold(c.stick);
    scene.frames(c.frames);
    expectNear(scene.movement->lookRotation, c.expectedFacing, 1e-2f);
    expectNear(scene.facing(), glm::normalize(c.expectedFacing));
  }
}

// While lookRotation is still zero it gives no direction, so the rotation set in the scene stays.
// On a reversal the vector shrinks along a straight line through zero instead of swinging round,
// so the facing flips from one frame to the next.
TEST(PlayerJoystickControll, FacingKeepsTheSceneRotationUntilPushedAndSwingsThroughTheSmoothingOnReversal) {
  PlayerScene scene;
  scene.player->transform().setEulerAngles({0, 30, 0});
  scene.frames(5);
  EXPECT_NEAR(scene.player->transform().eulerAngles().y, 30.0f, 1e-3f);
  EXPECT_EQ(scene.movement->lookRotation, Vec3(0.0f));

  scene.stick->hold({0, 0.5f});
  scene.frames(300);
  scene.stick->hold({0, -0.5f});
  scene.frames(1);
  expectNear(scene.movement->lookRotation, {0, 0, 72}, 1e-2f);  // 90 + (-90 - 90) x 0.1
  // 90 x 0.9^n - 90 (1 - 0.9^n) crosses zero between the 6th and the 7th frame.
  scene.frames(5);
  // z is 180 x 0.9^6 - 90 = 5.7 here, still ahead, and 180 x 0.9^7 - 90 = -3.9 one frame later.
  expectNear(scene.facing(), {0, 0, 1});
  scene.frames(1);
  expectNear(scene.facing(), {0, 0, -1});
}

// On counted ground velY is held at -2; elsewhere it grows by kFallPerStep a frame, even when a
// collider on another layer holds the character up. That is why the layer-2 case ends with the
// height of a standing character and the velY of a falling one.
TEST(PlayerJoystickControll, GravityTermFollowsTheGroundTestOnLayersZeroAndOne) {
  struct Case {
    const char* name;
    int groundLayer;
    float startY;
    bool grounded;
    float expectedY;  // after 3 frames
  };
  // The drops add up because velY is larger in each frame: 0.1962 x (1 + 2 + 3) = 1.177 m, from 20
  // down to about 18.823.
  const float fallen = -kFallPerStep * (1 + 2 + 3);
  const Case cases[] = {
      {"standing on layer-0 ground", 0, 0.0f, true, 0.02f},
      {"standing on layer-1 ground", 1, 0.0f, true, 0.02f},
      {"ground on layer 2 is not ground, but still holds the character up", 2, 0.0f, false, 0.02f},
      {"in the air above layer-0 ground", 0, 20.0f, false, 20.0f + fallen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerScene scene({0, c.startY, 0});
    scene.ground->setLayer(c.groundLayer);
    scene.frames(3);
    EXPECT_EQ(scene.movement->isGrounded, c.grounded);
    EXPECT_NEAR(scene.movement->velY, c.grounded ? -2.0f : -3 * kFallPerStep, 1e-5f);
    EXPECT_NEAR(scene.position().y, c.expectedY, 1e-3f) << "velY is applied as a displacement every frame";
  }
}

// Three frames of falling and five stopped ones make eight gravity steps, although the position
// changes in the first three alone. The first frame after the stop applies the ninth step in one
// go, a drop of 9 x 0.1962 = 1.766 m. The speed is frozen as well, so the walk goes on with the
// value it had.
TEST(PlayerJoystickControll, StoppedTheCharacterFreezesEvenInTheAirAndFallsOnWithTheGrownTerm) {
  PlayerScene scene({0, 20, 0});
  scene.stick->hold({0.6f, 0.8f});
  scene.frames(3);
  const float speed = scene.movement->currentSpeed;
  const Vec3 stoppedAt = scene.position();
  const Vec3 stoppedFacing = scene.facing();

  scene.movement->stopMoving = true;
  scene.frames(1);
  EXPECT_EQ(scene.animator->currentState(), "Idle");
  scene.frames(4);
  EXPECT_EQ(scene.position(), stoppedAt);
  expectNear(scene.facing(), stoppedFacing);
  EXPECT_EQ(scene.movement->inputX, 0.0f);
  EXPECT_EQ(scene.movement->inputY, 0.0f);
  EXPECT_EQ(scene.movement->MovementVector, Vec3(0.0f));
  EXPECT_EQ(scene.movement->currentSpeed, speed);
  EXPECT_NEAR(scene.movement->velY, -8 * kFallPerStep, 1e-5f) << "the ground test and gravity still run";

  scene.movement->stopMoving = false;
  scene.frames(1);
  EXPECT_NEAR(scene.position().y - stoppedAt.y, -9 * kFallPerStep, 1e-4f);
}

// A press while stopped sets no flag; the press after the stop does. IsDancing is still set ten
// frames later, so clearing it is left to other code.
TEST(PlayerJoystickControll, SpaceStartsTheDanceUnlessStopped) {
  PlayerScene scene;
  scene.movement->stopMoving = true;
  scene.engine.input().pressKey(engine::Key::Space);
  scene.frames(1);
  EXPECT_FALSE(scene.animator->getBool("IsDancing"));

  scene.movement->stopMoving = false;
  scene.engine.input().pressKey(engine::Key::Space);
  scene.frames(1);
  EXPECT_TRUE(scene.animator->getBool("IsDancing"));
  scene.frames(10);
  EXPECT_TRUE(scene.animator->getBool("IsDancing")) << "nothing here ends the dance";
}

// MovementVector drops the strength of the push: (0, -0.11) becomes (0, 0, -1). The stick at
// (0.05, 0.05) has a length of 0.071, inside the dead zone of 0.1, and gives zero. The tiny axis
// value must give zero too, since stretching it to unit length would start a run.
TEST(PlayerJoystickControll, MovementVectorIsTheUnitInputAndPicksTheAnimationEveryLateFrame) {
  struct Case {
    const char* name;
    bool touchControls;
    Vec2 steer;
    Vec3 expectedVector;
    const char* expectedState;
  };
  const Case cases[] = {
      {"stick on a diagonal", true, {0.6f, 0.8f}, {0.6f, 0, 0.8f}, "Run"},
      {"small push just outside the dead zone", true, {0, -0.11f}, {0, 0, -1}, "Run"},
      {"inside the dead zone", true, {0.05f, 0.05f}, {0, 0, 0}, "Idle"},
      {"axis too small to count", false, {5e-6f, 0}, {0, 0, 0}, "Idle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerScene scene;
    scene.movement->touchControls = c.touchControls;
    scene.stick->hold(c.steer);
    scene.engine.input().setAxis("Horizontal", c.steer.x);
    scene.engine.input().setAxis("Vertical", c.steer.y);
    // Two frames are needed, because the physics step of the first one still works with the stick
    // as it was before.
    scene.frames(2);
    expectNear(scene.movement->MovementVector, c.expectedVector, 1e-5f);
    EXPECT_EQ(scene.animator->currentState(), c.expectedState);

    const bool running = std::string(c.expectedState) == "Run";
    // Puts the animator into a foreign state with the flag reversed while the input stays the
    // same. A component that reacted to changes of input alone would leave both as they are.
    scene.animator->play("Pose");
    scene.animator->setBool("IsRunning", !running);
    scene.frames(1);
    EXPECT_EQ(scene.animator->currentState(), c.expectedState) << "asked again in every late frame";
    EXPECT_EQ(scene.animator->getBool("IsRunning"), running);
  }
}

// The camera faces +x, so up on the stick has to mean +x and right has to mean -z. stableForward
// is the camera's child, which Camera_Follow takes out and levels in its first late step; mode 1
// keeps the camera itself in place. Without the levelling, the pitch of 30 degrees would tilt the
// heading's forward towards the ground.
TEST(PlayerJoystickControll, PushingUpMovesAwayFromTheCameraThroughItsHeadingReference) {
  PlayerScene scene;
  engine::SceneObject& camera = scene.engine.scene().create("Main Camera");
  camera.transform().setPosition({-10, 8, 0});
  camera.transform().setEulerAngles({30, 90, 0});  // looking down along +x
  engine::Transform& reference = scene.engine.scene().create("StableForward", &camera.transform()).transform();
  auto& follow = camera.add<game::Camera_Follow>();
  follow.currentTarget = 1;
  scene.movement->stableForward = reference;

  struct Case {
    const char* name;
    Vec2 stick;
    Vec3 expectedDirection;
  };
  const Case cases[] = {
      {"up", {0, 1}, {1, 0, 0}},
      {"right", {1, 0}, {0, 0, -1}},
  };
  // The heading is still pitched with the camera until the first late step; let that pass.
  scene.frames(20);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene.stick->hold(c.stick);
    scene.frames(5);
    const Vec3 before = scene.position();
    scene.frames(1);
    const Vec3 moved = scene.position() - before;
    // Dividing by the length leaves the direction alone, so the check does not depend on how far
    // the speed has built up.
    expectNear(moved / glm::length(moved), c.expectedDirection);
  }
}

TEST(PlayerJoystickControll, WalkingAllocatesNothingPerFrame) {
  PlayerScene scene;
  // The broadphase grid allocates the first time a collider enters a cell; that is the physics
  // world's cost, not the walk's, so the character's own trigger is left out here.
  scene.engine.scene().destroy(*scene.player->get<engine::CapsuleCollider>());
  scene.stick->hold({0.6f, 0.8f});
  // These frames let one-time allocations happen before counting begins. The counted walk covers
  // at most 3 x 0.02 x 100 = 6 m, so the character stays on the 100 m ground and the ground test
  // finds a hit to the end.
  scene.frames(5);

  test::AllocationCounter counter;
  scene.frames(100);
  EXPECT_EQ(counter.count(), 0u);
  EXPECT_TRUE(scene.movement->isGrounded);
}

}  // namespace
