/*
 * Moves a CharacterController through small scenes of boxes and checks where it ends and which
 * sides it reports as touched. The fixture builds on ContactScene, so each test has its own
 * engine, and its helpers place solid boxes and a character whose feet are at the object's
 * position. Moves act at once, without an engine step; stepping is needed just for the trigger
 * reports in the last test. Expected resting places leave a gap of skinWidth between the character
 * and the surface.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/CharacterController.h"
#include "tests/platform/physics/ContactScene.h"

using engine::Vec3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class CharacterControllerTest : public ::testing::Test, protected test::ContactScene {
 protected:
  engine::BoxCollider& solid(Vec3 center, Vec3 size) {
    auto& object = scene.create("Solid");
    object.transform().setPosition(center);
    auto& box = object.add<engine::BoxCollider>();
    box.setSize(size);
    return box;
  }

  // Radius 0.5, height 2, feet at the object's position.
  engine::CharacterController& character(engine::SceneObject& object, Vec3 position) {
    object.transform().setPosition(position);
    auto& controller = object.add<engine::CharacterController>();
    controller.setCenter({0, 1, 0});
    return controller;
  }
  engine::CharacterController& character(Vec3 position) { return character(scene.create("Character"), position); }
};

TEST_F(CharacterControllerTest, PushedDownOntoAThinGroundBoxItStandsOnItWithoutSinkingOrJitter) {
  // The top is at y = -0.1 + 0.1 = 0. The box is 0.2 thick while a move goes 2 down, so testing
  // the end position alone would miss it.
  solid({0, -0.1f, 0}, {20, 0.2f, 20});
  auto& controller = character({0, 0.5f, 0});
  const float restHeight = controller.skinWidth();

  for (int frame = 0; frame < 30; ++frame) {
    SCOPED_TRACE(frame);
    // The walking component pushes a grounded character 2 units down in every frame.
    const auto touched = controller.move({0, -2, 0});
    EXPECT_TRUE(touched.below);
    EXPECT_TRUE(controller.isGrounded());
    EXPECT_NEAR(controller.transform().position().y, restHeight, 1e-4f);
  }
  // This move has no downward part, so being grounded must come from resting within reach of the
  // ground and not from being stopped by it.
  controller.move({0.05f, 0, 0});
  EXPECT_TRUE(controller.isGrounded()) << "resting on the ground counts as touching it";
}

TEST_F(CharacterControllerTest, StopsAtAWallAndSlidesAlongIt) {
  solid({0, -0.5f, 0}, {20, 1, 20});
  solid({1.5f, 1, 0}, {1, 2, 20});  // face at x = 1
  auto& controller = character({0, 0, 0});

  engine::CharacterController::Touched touched;
  // Forty moves of 0.05 would cover 2 units in both x and z. The wall cuts x short at 1 - radius -
  // skinWidth, while z reaches the full 2.
  for (int frame = 0; frame < 40; ++frame) touched = controller.move({0.05f, -0.1f, 0.05f});

  const Vec3 at = controller.transform().position();
  EXPECT_NEAR(at.x, 1.0f - controller.radius() - controller.skinWidth(), 1e-3f);
  EXPECT_NEAR(at.z, 2.0f, 1e-3f) << "the motion along the wall is kept";
  EXPECT_NEAR(at.y, controller.skinWidth(), 1e-3f);
  EXPECT_TRUE(touched.sides);
  EXPECT_TRUE(touched.below);
}

TEST_F(CharacterControllerTest, OnlyEnabledSolidCollidersBlock) {
  struct Case {
    const char* name;
    bool trigger;
    bool enabled;
    // Blocked, the character stops at 1 - 0.5 - 0.02 = 0.48; unblocked, it covers the whole 40 *
    // 0.05 = 2.
    float endX;
  };
  const Case cases[] = {
      {"solid wall", false, true, 1.0f - 0.5f - 0.02f},
      {"trigger wall", true, true, 2.0f},
      {"disabled wall", false, false, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world per case keeps the wall of one case from blocking the character of the next.
    test::ContactScene world;
    auto& wall = world.scene.create("Wall");
    wall.transform().setPosition({1.5f, 1, 0});
    auto& box = wall.add<engine::BoxCollider>();
    box.setTrigger(c.trigger);
    box.setEnabled(c.enabled);
    auto& controller = world.scene.create("Character").add<engine::CharacterController>();
    controller.setCenter({0, 1, 0});
    for (int frame = 0; frame < 40; ++frame) controller.move({0.05f, 0, 0});
    EXPECT_NEAR(controller.transform().position().x, c.endX, 1e-3f);
  }
}

TEST_F(CharacterControllerTest, ABoxPlacedAcrossItsCorePushesItOutTheShortWay) {
  solid({0.3f, 1, 0}, {1, 4, 4});  // the core, at x = 0, is 0.2 inside the box's -x face
  auto& controller = character({0, 0, 0});

  // A move of zero still resolves an overlap. Leaving through the -x face at -0.2 is far shorter
  // than through the +x face at 0.8, so the character ends a radius and a skin beyond -0.2.
  const auto touched = controller.move({0, 0, 0});
  const Vec3 at = controller.transform().position();
  EXPECT_NEAR(glm::distance(at, Vec3(-0.2f - 0.5f - controller.skinWidth(), 0, 0)), 0.0f, 1e-4f)
      << at.x << ", " << at.y << ", " << at.z;
  EXPECT_TRUE(touched.sides);
}

TEST_F(CharacterControllerTest, SolidsItCarriesDoNotBlockIt) {
  auto& controller = character({0, 0, 0});
  auto& carried = scene.create("Bead", &controller.transform());
  // The bead's centre is 0.4 from the character's axis, inside the radius of 0.5, so it overlaps
  // the character throughout. Being a child of the character's transform is what exempts it;
  // otherwise it would block or push its own carrier.
  carried.transform().setLocalPosition({0, 1.2f, -0.4f});
  carried.add<engine::BoxCollider>();

  for (int frame = 0; frame < 40; ++frame) controller.move({0.05f, 0, 0});
  const Vec3 at = controller.transform().position();
  EXPECT_NEAR(glm::distance(at, Vec3(2, 0, 0)), 0.0f, 1e-3f) << at.x << ", " << at.y << ", " << at.z;
}

TEST_F(CharacterControllerTest, APlayerWithACapsuleTriggerGetsOneReportPerContact) {
  tile("A", {1.5f, 0.5f, 0});
  // The player object now has both a capsule trigger and a controller, yet the contact must be
  // reported once per side and not once per component.
  auto& controller = character(player({0, 0, 0}, 0.5f).object(), {-2, 0, 0});
  step();
  ASSERT_THAT(take(), IsEmpty());

  // Thirty moves of 0.1 lead from x = -2 to 1, where the radius of 0.5 reaches past the tile's
  // face at 1.05. They all fall between two steps, so the begin carries frame 2.
  for (int frame = 0; frame < 30; ++frame) controller.move({0.1f, 0, 0});
  step();
  EXPECT_THAT(take(), ElementsAre("Player begin A@2", "A begin Player@2")) << "the controller walks through triggers";
}

}  // namespace
