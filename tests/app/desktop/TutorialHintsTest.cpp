#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "game/flow/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "platform/ui/Text.h"
#include "support/ScriptedGame.h"

namespace {

// The tutorial from its request to the hint that follows the first colour: Black complete, its
// extra beads in the dustbin, then "Get Red color bead" hard on the heels of the dustbin's hint.
TEST(TutorialHints, ANewHintStaysItsFullTimeThoughAnOlderOneCameJustBefore) {
  test::ScriptedGame game;
  ASSERT_EQ(game.run("wait 4\nclick StartingRoomManager.OkButtonAssignTask\nwait 1.5\n"
                     "walkto LevelManager.MachineList[1]\nwait 4.5\n"),
            0)
      << game.errors();
  const game::LevelManager& level = *game::LevelManager::Inst;
  for (int j = 0; j < level.ColorCount[1] && !level.MachineList[1]->Isfull; ++j) {
    ASSERT_EQ(game.run(fmt::format("walkto DesignManager.colorTile[1].alphabetList[{}]\nframes 1\n", j)), 0)
        << game.errors();
  }
  const std::string redHint = "Hint Call, Target is Machine A callIndex = 4";
  for (int frame = 0; frame < 120 && !game.engine().log().contains(redHint); ++frame) {
    ASSERT_EQ(game.run("frames 1\n"), 0);
  }
  ASSERT_TRUE(game.engine().log().contains("Hint Call, Target is Dustbin callIndex = 3"));
  ASSERT_TRUE(game.engine().log().contains(redHint));

  const game::GameManager& manager = *game::GameManager::Inst;
  const engine::Transform& bubble = manager.hintTextBg->transform();
  ASSERT_EQ(game.run("wait 1.9\n"), 0);
  EXPECT_EQ(manager.hintTextView->plainText(), "Get Red color bead");
  EXPECT_EQ(bubble.localScale(), engine::Vec3(1.0f)) << "shown for its whole two seconds";
  ASSERT_EQ(game.run("wait 0.7\n"), 0);
  EXPECT_EQ(bubble.localScale(), engine::Vec3(0.0f)) << "then hidden";
}

}  // namespace
