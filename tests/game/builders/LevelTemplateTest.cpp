#include <gtest/gtest.h>

#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/level/PlayerController.h"
#include "platform/physics/CharacterController.h"
#include "support/ScriptedGame.h"

namespace {

// Holding the stick up from the middle machine walks over the art into the gallery, as far as the
// walkable area reaches (the border clamp lets one frame's step past it); holding it down as long
// walks all the way back to the machine.
TEST(LevelTemplate, AWalkIntoTheGalleryAndStraightBackReturnsToTheMachines) {
  test::ScriptedGame game;
  ASSERT_EQ(game.run("wait 4\nclick StartingRoomManager.OkButtonAssignTask\nwait 1.5\n"
                     "walkto LevelManager.MachineList[1]\n"),
            0)
      << game.errors();
  const game::LevelManager& level = *game::LevelManager::Inst;
  const engine::Vec3 machine = level.MachineList[1]->transform().position();
  ASSERT_EQ(game.run("stick 0 1\nwait 10\nrelease\n"), 0) << game.errors();
  const engine::Transform& player = game::PlayerController::Inst->transform();
  EXPECT_NEAR(player.position().z, level.BorderZForword, 0.15f) << "into the gallery";

  // The machine's body stands 0.4 m to 1.1 m in front of its pad; the character stops against it.
  ASSERT_EQ(game.run("stick 0 -1\nwait 10\nrelease\n"), 0) << game.errors();
  const float radius = game::PlayerController::Inst->object().get<engine::CharacterController>()->radius();
  EXPECT_NEAR(player.position().z, machine.z - 0.4f + radius, 0.05f) << "back to the machine's pad, not into it";
  EXPECT_GT(player.position().z, level.BorderZBack);
  EXPECT_NEAR(player.position().x, machine.x, 0.05f) << "straight";
}

}  // namespace
