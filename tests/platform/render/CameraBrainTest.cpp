/*
 * Checks how the brain moves the real camera: in each frame it picks the live virtual camera with
 * the highest priority and places its own object where that one asks. The virtual camera supplies
 * a target to follow with an offset, a target to look at, and damping; without targets its own
 * transform is used. With no live virtual camera, or with the brain disabled, the real camera
 * stays where other code puts it.
 */
#include "platform/render/CameraBrain.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/render/VirtualCamera.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void expectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class CameraBrainTest : public ::testing::Test {
 protected:
  // The references are bound in the order the members are declared below, so engine_ must remain
  // the first of them.
  CameraBrainTest()
      : player_(engine_.scene().create("Player")),
        camera_(engine_.scene().create("Main Camera")),
        brain_(camera_.add<CameraBrain>()),
        follow_(engine_.scene().create("PlayerFollowCam").add<VirtualCamera>()) {
    follow_.follow = player_.transform();
    follow_.followOffset = {0, 5, -8};
  }

  Engine engine_;
  SceneObject& player_;
  SceneObject& camera_;
  CameraBrain& brain_;
  VirtualCamera& follow_;
};

TEST_F(CameraBrainTest, FollowsItsVirtualCameraOnlyWhileEnabled) {
  engine_.runFrame(kFrame);
  expectNear(camera_.transform().position(), {0, 5, -8});
  EXPECT_EQ(brain_.activeCamera(), &follow_);

  player_.transform().setPosition({3, 0, 1});
  engine_.runFrame(kFrame);
  expectNear(camera_.transform().position(), {3, 5, -7});

  // While disabled, the brain must neither overwrite the position set by hand nor report an active
  // camera.
  brain_.setEnabled(false);
  player_.transform().setPosition({10, 0, 0});
  camera_.transform().setPosition({-16, 6, -7});
  engine_.runFrame(kFrame);
  expectNear(camera_.transform().position(), {-16, 6, -7});
  EXPECT_EQ(brain_.activeCamera(), nullptr);

  brain_.setEnabled(true);
  engine_.runFrame(kFrame);
  expectNear(camera_.transform().position(), {10, 5, -8});
}

TEST_F(CameraBrainTest, DampingLeavesItsFractionOfTheDistanceEachFrame) {
  follow_.damping = 0.75f;

  engine_.runFrame(kFrame);
  // A damping of 0.75 leaves three quarters of the way, so the camera covers one quarter from the
  // origin and reaches (0, 1.25, -2).
  expectNear(camera_.transform().position(), Vec3(0, 5, -8) * 0.25f);
  engine_.runFrame(kFrame);
  // What remains is 0.75 * 0.75 = 0.5625 of the first distance, so 0.4375 of it is covered.
  expectNear(camera_.transform().position(), Vec3(0, 5, -8) * (1 - 0.75f * 0.75f));
}

TEST_F(CameraBrainTest, ACutPlacesTheCameraUndampedOnceThenDampingResumes) {
  follow_.damping = 0.75f;
  brain_.cut();
  engine_.runFrame(kFrame);
  expectNear(camera_.transform().position(), {0, 5, -8});
  player_.transform().setPosition({4, 0, 0});
  engine_.runFrame(kFrame);
  // The cut was used up by the frame before. The goal is now (4, 5, -8), and a quarter of the 4
  // units is 1.
  expectNear(camera_.transform().position(), {1, 5, -8});
}

TEST_F(CameraBrainTest, LooksAtItsTargetOrTakesTheVirtualCamerasRotation) {
  follow_.transform().setEulerAngles({30, 45, 0});
  engine_.runFrame(kFrame);
  expectNear(camera_.transform().eulerAngles(), {30, 45, 0});

  follow_.lookAt = player_.transform();
  engine_.runFrame(kFrame);
  // The camera sits at (0, 5, -8) and the player at the origin, so the view runs along (0, -5, 8),
  // and the rotation set above no longer counts.
  expectNear(camera_.transform().forward(), glm::normalize(Vec3(0, -5, 8)));
}

TEST_F(CameraBrainTest, HighestPriorityLiveVirtualCameraWins) {
  auto& overview = engine_.scene().create("OverviewCam").add<VirtualCamera>();
  // This one follows nothing, so its own position is what the camera takes.
  overview.transform().setPosition({0, 20, 0});
  overview.priority = 10;

  engine_.runFrame(kFrame);
  EXPECT_EQ(brain_.activeCamera(), &overview);
  expectNear(camera_.transform().position(), {0, 20, 0});

  // An inactive object is out of the running whatever its priority.
  overview.object().setActive(false);
  engine_.runFrame(kFrame);
  EXPECT_EQ(brain_.activeCamera(), &follow_);
  expectNear(camera_.transform().position(), {0, 5, -8});

  follow_.setEnabled(false);
  camera_.transform().setPosition({1, 1, 1});
  engine_.runFrame(kFrame);
  EXPECT_EQ(brain_.activeCamera(), nullptr);
  expectNear(camera_.transform().position(), {1, 1, 1});
}

}  // namespace
}  // namespace engine
