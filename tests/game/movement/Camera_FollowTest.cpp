/*
 * Runs Camera_Follow in a small scene and checks the camera and its heading reference after a
 * counted number of follow steps. currentTarget selects both the entry in targetList and the
 * behaviour: modes 0 and 2 glide towards target plus offset and set a fixed pitch, while mode 1
 * leaves the camera where others put it. The first frame takes the camera's first child out as
 * stableForward, which from then on receives the camera's yaw but not its pitch or roll.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/movement/Camera_Follow.h"
#include "platform/engine/Engine.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/VirtualCamera.h"

using engine::Vec3;

namespace {

// Frames as long as the physics step, so every frame runs exactly one follow step.
constexpr float kStep = engine::FrameClock::kPhysicsStep;
// The offsets that the room view and the art view set for themselves. A step sets its offset after
// gliding, so a test that wants the right goal from the very first step has to put the offset in
// beforehand.
constexpr Vec3 kRoomOffset{0, 6, -9};
constexpr Vec3 kArtOffset{0, 15, -7};

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The main camera with a camera brain (idle until a virtual camera exists), then the follow
// component, and a heading child; targets for the starting room (0), play (1) and the art (2).
struct CameraScene {
  // The heading has to be the camera's first child, since that is the one the follow component
  // takes out. The targets must be listed in the order of the modes, because currentTarget is the
  // index into the list.
  CameraScene() {
    camera = &engine.scene().create("Main Camera");
    camera->setTag("MainCamera");
    brain = &camera->add<engine::CameraBrain>();
    heading = &engine.scene().create("StableForward", &camera->transform()).transform();
    heading->setLocalPosition({0, 0, 2});
    for (const char* name : {"RoomTarget", "PlayTarget", "ArtTarget"}) {
      targets.push_back(&engine.scene().create(name).transform());
    }
    targets[0]->setPosition({4, 0, 2});
    targets[1]->setPosition({-30, 0, 0});
    targets[2]->setPosition({10, 1, 20});
    follow = &camera->add<game::Camera_Follow>();
    for (engine::Transform* target : targets) follow->targetList.emplace_back(target);
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.runFrame(kStep);
  }
  engine::Transform& cameraTransform() const { return camera->transform(); }

  engine::Engine engine;
  engine::SceneObject* camera = nullptr;
  engine::CameraBrain* brain = nullptr;
  engine::Transform* heading = nullptr;
  std::vector<engine::Transform*> targets;
  game::Camera_Follow* follow = nullptr;
};

// Mode 1 keeps the follow step from moving the camera. With the camera at (1, 2, 3) and turned 90
// degrees to face +x, the child 2 m ahead stands at (3, 2, 3). It must still stand there after
// losing its parent, and also when the camera jumps to (50, 0, 0).
TEST(Camera_Follow, FirstFrameTakesTheFirstChildOutOfTheCameraKeepingItsWorldPlacement) {
  CameraScene scene;
  EXPECT_EQ(game::Camera_Follow::instance.get(), scene.follow);
  scene.follow->currentTarget = 1;
  scene.cameraTransform().setPosition({1, 2, 3});
  scene.cameraTransform().setEulerAngles({0, 90, 0});
  const Vec3 placed = scene.heading->position();

  scene.frames(1);

  EXPECT_EQ(scene.follow->stableForward.get(), scene.heading);
  EXPECT_EQ(scene.heading->parent(), nullptr);
  EXPECT_EQ(scene.cameraTransform().childCount(), 0);
  expectNear(scene.heading->position(), placed);
  scene.cameraTransform().setPosition({50, 0, 0});
  scene.frames(1);
  expectNear(scene.heading->position(), placed);
}

// A step covers a fixed share of the gap that is left, so after n steps the first gap has shrunk
// by (1 - smoothSpeed)^n. In the room view the goal is (4, 0, 2) + (0, 6, -9) = (4, 6, -7). At one
// eighth per step, x goes from -3 to -2.125 in the first step, and about a fifth of the gap is
// left after 12.
TEST(Camera_Follow, GlidesAFixedFractionOfTheWayPerPhysicsStepWithoutOvershoot) {
  struct Case {
    const char* name;
    int mode;
    float smoothSpeed;
    int steps;
    float expectedPitch;
  };
  const Case cases[] = {
      {"room view, one eighth per step", 0, 0.125f, 12, 20},
      {"art view, one eighth per step", 2, 0.125f, 12, 65},
      {"1 snaps", 0, 1.0f, 2, 20},
      {"above 1 is clamped to a snap", 2, 4.0f, 2, 65},
      {"below 0 is clamped to standing still", 0, -1.0f, 3, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CameraScene scene;
    scene.follow->currentTarget = c.mode;
    scene.follow->smoothSpeed = c.smoothSpeed;
    scene.follow->offset = c.mode == 0 ? kRoomOffset : kArtOffset;
    const Vec3 start{-3, 1, -5};
    scene.cameraTransform().setPosition(start);
    const Vec3 goal = scene.targets[static_cast<std::size_t>(c.mode)]->position() + scene.follow->offset;
    // Mirrors the component's clamp. Unclamped, a speed of 4 would give -3 and throw the camera
    // past the goal, and -1 would give 2 and drive it away.
    const float keep = 1.0f - std::clamp(c.smoothSpeed, 0.0f, 1.0f);

    for (int step = 1; step <= c.steps; ++step) {
      SCOPED_TRACE(step);
      scene.frames(1);
      // Still on the start side of the goal: the remaining gap only shrinks by the kept share.
      expectNear(scene.cameraTransform().position(), goal + (start - goal) * std::pow(keep, float(step)));
    }
    // The pitch does not pass through the smoothing: it reaches 20 even where the clamped speed
    // keeps the camera standing still.
    expectNear(scene.cameraTransform().eulerAngles(), {c.expectedPitch, 0, 0}, 1e-3f);
  }
}

// A step glides first and sets the view's offset afterwards, so switching to the art costs one
// step with the room's offset. The goal is (10, 1, 20) + (0, 6, -9) = (10, 7, 11) in the first
// step and (10, 16, 13) in the second. The factor 0.125 is the component's default, as smoothSpeed
// is left alone here.
TEST(Camera_Follow, FirstStepOfTheArtViewGlidesWithThePreviousOffset) {
  CameraScene scene;
  scene.follow->offset = {1, 1, 1};
  scene.frames(3);  // the room view sets its own offset
  ASSERT_EQ(scene.follow->offset, kRoomOffset);
  scene.follow->currentTarget = 2;
  const Vec3 art = scene.targets[2]->position();

  Vec3 expected = scene.cameraTransform().position();
  expected += (art + kRoomOffset - expected) * 0.125f;
  scene.frames(1);
  expectNear(scene.cameraTransform().position(), expected);
  EXPECT_EQ(scene.follow->offset, kArtOffset);

  expected += (art + kArtOffset - expected) * 0.125f;
  scene.frames(1);
  expectNear(scene.cameraTransform().position(), expected);
}

// The glide needs a live target but the room view's pitch does not, so with the target destroyed
// the angles still become (20, 0, 0). Mode 5 has no entry among the three targets and sets no
// view, so both position and angles stay.
TEST(Camera_Follow, AMissingTargetOnlySuppressesTheGlide) {
  struct Case {
    const char* name;
    int mode;
    bool destroyTarget;
    Vec3 expectedAngles;
  };
  const Case cases[] = {
      {"destroyed room target", 0, true, {20, 0, 0}},
      {"mode past the list", 5, false, {0, 45, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CameraScene scene;
    scene.follow->currentTarget = c.mode;
    if (c.destroyTarget) scene.engine.scene().destroy(scene.targets[0]->object());
    scene.cameraTransform().setPosition({1, 2, 3});
    scene.cameraTransform().setEulerAngles({0, 45, 0});
    scene.frames(2);
    expectNear(scene.cameraTransform().position(), {1, 2, 3});
    expectNear(scene.cameraTransform().eulerAngles(), c.expectedAngles, 1e-3f);
  }
}

// For (350, 120, 10) the heading turns to 120 and its up axis stays vertical. deltaAngle compares
// around the circle, so 250 and -110 count as equal. Flattening and normalising the camera's
// forward works because none of the cases looks straight up or down, which would leave a zero
// vector.
TEST(Camera_Follow, HeadingReferenceStaysLevelAndTurnsToTheCameraYaw) {
  CameraScene scene;
  scene.follow->currentTarget = 1;
  const Vec3 cameraAngles[] = {{30, 250, 0}, {0, 0, 0}, {80, 45, 0}, {350, 120, 10}};
  for (const Vec3& angles : cameraAngles) {
    SCOPED_TRACE(angles.y);
    scene.cameraTransform().setEulerAngles(angles);
    scene.frames(1);
    EXPECT_NEAR(engine::deltaAngle(scene.heading->eulerAngles().y, angles.y), 0.0f, 1e-3f);
    expectNear(scene.heading->up(), engine::kUp);
    Vec3 flat = scene.cameraTransform().forward();
    flat.y = 0;
    expectNear(scene.heading->forward(), glm::normalize(flat));
  }
}

TEST(Camera_Follow, PlayModeLeavesTheCameraToTheBrainWhileTheHeadingTurnsWithIt) {
  CameraScene scene;
  scene.follow->currentTarget = 1;
  scene.cameraTransform().setPosition({0, 5, -8});
  scene.cameraTransform().setEulerAngles({10, 0, 0});
  scene.frames(5);
  expectNear(scene.cameraTransform().position(), {0, 5, -8});
  expectNear(scene.cameraTransform().eulerAngles(), {10, 0, 0}, 1e-3f);

  engine::Transform& player = scene.engine.scene().create("Player").transform();
  auto& virtualCamera = scene.engine.scene().create("PlayerFollowCam").add<engine::VirtualCamera>();
  virtualCamera.transform().setPosition({0, 5, -8});
  virtualCamera.lookAt = player;
  for (const Vec3 at : {Vec3{8, 0, 0}, Vec3{0, 0, -16}, Vec3{-3, 0, 2}}) {
    SCOPED_TRACE(at.x);
    player.setPosition(at);
    scene.frames(1);
    const float cameraYaw = scene.cameraTransform().eulerAngles().y;
    EXPECT_NEAR(engine::deltaAngle(cameraYaw, engine::yawOf(engine::lookRotation(at - Vec3{0, 5, -8}))), 0.0f, 1e-3f);
    // The two agree within the same frame, so the follow step has to read the camera after the
    // brain has turned it. The other way round the heading would lag: still at 45 degrees from the
    // first position while the camera has turned to 180 for the second.
    EXPECT_NEAR(engine::deltaAngle(scene.heading->eulerAngles().y, cameraYaw), 0.0f, 1e-3f);
  }
}

// One frame runs before the component is disabled, so that the heading has already left the
// camera. As a child it would turn along with the camera whatever the component did.
TEST(Camera_Follow, DisabledItNeitherGlidesNorTurnsTheHeading) {
  CameraScene scene;
  scene.frames(1);
  scene.follow->setEnabled(false);
  const engine::Quat headingBefore = scene.heading->rotation();
  scene.cameraTransform().setPosition({7, 7, 7});
  scene.cameraTransform().setEulerAngles({5, 120, 0});

  scene.frames(3);
  expectNear(scene.cameraTransform().position(), {7, 7, 7});
  expectNear(scene.cameraTransform().eulerAngles(), {5, 120, 0}, 1e-3f);
  // A quaternion and its negative stand for the same rotation, hence the absolute value.
  EXPECT_NEAR(std::abs(glm::dot(scene.heading->rotation(), headingBefore)), 1.0f, 1e-6f);

  // The room view would turn the camera to (20, 0, 0), so mode 1 is needed for the yaw of 120 to
  // survive until the heading takes it over.
  scene.follow->currentTarget = 1;
  scene.follow->setEnabled(true);
  scene.frames(1);
  EXPECT_NEAR(scene.heading->eulerAngles().y, 120.0f, 1e-3f);
}

}  // namespace
