#include <gtest/gtest.h>

#include <string>

#include "game/flow/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/level/PlayerController.h"
#include "game/movement/PlayerJoystickControll.h"
#include "game/storage/PreferenceKeys.h"
#include "game/storage/StoredValues.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "support/ScriptedGame.h"

namespace {

app::AppOptions atFrameRate(float fps) {
  app::AppOptions options;
  options.fps = fps;
  return options;
}

// Level 1 with a speed an older build let about 76 free video upgrades reach.
class FastCharacter : public ::testing::Test {
 protected:
  explicit FastCharacter(float fps = 60.0f) : game(atFrameRate(fps)) {
    prefs().setInt(game::keys::CURRENTLEVEL, 1);
    prefs().setFloat(game::keys::CURRENTSPEED, 40.0f);
    game.engine().scene().requestReload();
    play("frames 1\nwait 4\nclick StartingRoomManager.OkButtonAssignTask\nwait 1.5\n");
  }
  engine::PreferenceStore& prefs() { return game.engine().services().get<engine::PreferenceStore>(); }
  void play(const std::string& script) { ASSERT_EQ(game.run(script), 0) << game.errors(); }
  engine::Vec3 at() const { return game::PlayerController::Inst->transform().position(); }
  // Holds the stick towards each border and corner in turn, long enough to cross the level.
  void walkIntoEveryBorder() {
    const game::LevelManager& level = *game::LevelManager::Inst;
    const engine::Vec3 start = at();
    // A border may be passed by what the clamp takes back at the next physics step, no more.
    constexpr float kSlack = 0.05f;
    for (const char* stick : {"0 1", "1 0", "0 -1", "-1 0", "0.7 0.7", "-0.7 -0.7"}) {
      SCOPED_TRACE(stick);
      play(std::string("stick ") + stick + "\nwait 3\nrelease\nframes 2\n");
      EXPECT_GT(at().x, level.BorderXLeft - kSlack);
      EXPECT_LT(at().x, level.BorderXRight + kSlack);
      EXPECT_GT(at().z, level.BorderZBack - kSlack);
      EXPECT_LT(at().z, level.BorderZForword + kSlack);
      EXPECT_NEAR(at().y, start.y, 0.1f) << "on the floor";
    }
  }

  test::ScriptedGame game;
};

TEST_F(FastCharacter, NeverLeavesTheBordersAtTheFastestStoredSpeed) {
  EXPECT_EQ(prefs().getFloat(game::keys::CURRENTSPEED), game::kSpeedBounds.most) << "held at the top speed";
  EXPECT_EQ(game::PlayerJoystickControll::me->moveSpeed, game::kSpeedBounds.most);
  walkIntoEveryBorder();
}

// Frames of a tenth of a second, the longest a stalled window takes: a whole metre a frame.
class SlowFramesFastCharacter : public FastCharacter {
 protected:
  SlowFramesFastCharacter() : FastCharacter(10.0f) {}
};

TEST_F(SlowFramesFastCharacter, NeverLeavesTheBordersEvenInLongFrames) { walkIntoEveryBorder(); }

TEST_F(FastCharacter, StopsAtAMachineInsteadOfWalkingIntoIt) {
  const game::MachineController& machine = *game::LevelManager::Inst->MachineList[0];
  play("walkto LevelManager.MachineList[0]\nstick 0 -1\nwait 2\nrelease\nframes 2\n");
  // The machine's body takes 0.4 m to 1.1 m in front of its pad, across 0.9 m.
  EXPECT_GT(at().z, machine.transform().position().z - 0.4f) << "not inside the machine's footprint";
}

TEST_F(FastCharacter, TheUpgradePanelShowsMaxAtTheTopSpeedAndSellsNoMore) {
  play("wait 2\n");  // the level's coins have come in
  prefs().setInt(game::keys::TOTALMONEY, 1000);
  play("call GameManager.OpenUpgradePanel\nwait 1\n");
  game::GameManager& manager = *game::GameManager::Inst;
  EXPECT_EQ(manager.SpeedPrize->text(), "MAX");
  play("call GameManager.SpeedUpgradeButtonClick\ncall GameManager.SpeedWatchVideoClick\nwait 1\n");
  EXPECT_EQ(prefs().getInt(game::keys::TOTALMONEY), 1000) << "nothing was charged";
  EXPECT_EQ(prefs().getFloat(game::keys::CURRENTSPEED), game::kSpeedBounds.most);
  EXPECT_FALSE(manager.NotVideoPanel->activeSelf());
}

}  // namespace
