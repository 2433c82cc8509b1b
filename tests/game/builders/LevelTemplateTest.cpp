#include <gtest/gtest.h>

#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/level/PlayerController.h"
#include "support/ScriptedGame.h"

namespace {

// Holding the stick up from the middle machine walks over the art into the gallery, as far as the
// walkable area reaches (the border clamp lets one frame's step past it); holding it down as long walks all the way
// back, past the machines.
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

  ASSERT_EQ(game.run("stick 0 -1\nwait 10\nrelease\n"), 0) << game.errors();
  EXPECT_NEAR(player.position().z, level.BorderZBack, 0.15f) << "back past the machines to the near border";
  EXPECT_NEAR(player.position().x, machine.x, 0.05f) << "straight";
}

}  // namespace
