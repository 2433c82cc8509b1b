#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/level/PlayerController.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/physics/Collider.h"
#include "platform/storage/PreferenceStore.h"
#include "support/ScriptSteps.h"
#include "support/ScriptedGame.h"

namespace {

// A Lock sign tells the truth when it shows exactly while its machine refuses the player (its
// trigger is off) for a colour that is not done: a done colour shows its complete sign instead.
class LockSigns : public ::testing::Test {
 protected:
  game::LevelManager& level() { return *game::LevelManager::Inst; }
  game::MachineController& machine(int i) { return *level().MachineList[static_cast<std::size_t>(i)]; }
  void play(const std::string& script) { ASSERT_EQ(game.run(script), 0) << game.errors(); }
  // Per machine: L a lock that tells the truth, o an open machine without one, c a complete one
  // without one; ! a lying sign.
  std::string signs() {
    std::string shown;
    for (const auto& m : level().MachineList) {
      const bool refuses = !m->trigger()->enabled();
      const bool lock = m->Lock->activeSelf();
      if (lock != (refuses && !m->Isfull)) {
        shown += '!';
      } else {
        shown += m->Isfull ? 'c' : lock ? 'L' : 'o';
      }
    }
    return shown;
  }
  // Walks from tile to tile of the letter until its colour is complete; the leftover beads go
  // into the dustbin.
  void paintLetter(int letter) {
    for (int j = 0; j < level().ColorCount[static_cast<std::size_t>(letter)] && !machine(letter).Isfull; ++j) {
      const int code =
          game.run(fmt::format("walkto DesignManager.colorTile[{}].alphabetList[{}]\nframes 1\n", letter, j));
      if (machine(letter).Isfull) break;  // the win hides the joystick, which ends a walk early
      ASSERT_EQ(code, 0) << game.errors();
    }
    play("frames 20\n");
  }

  test::ScriptedGame game;
};

TEST_F(LockSigns, ShowExactlyWhileAMachineRefusesThePlayer) {
  auto& prefs = game.engine().services().get<engine::PreferenceStore>();
  prefs.setInt(game::keys::CURRENTLEVEL, 1);
  // One trip carries all of colour A.
  prefs.setInt(game::keys::CURRENTSTACKSIZE, 500);
  game.engine().scene().requestReload();
  play(std::string("frames 1\n") + test::kAcceptTask);
  EXPECT_EQ(signs(), "ooo");

  play("walkto LevelManager.MachineList[0]\nwait 1.5\n");
  EXPECT_EQ(signs(), "oLL") << "machine A loads, so B and C refuse";
  play(fmt::format("wait {}\n", 0.1 * level().ColorCount[0]));
  paintLetter(0);
  EXPECT_EQ(signs(), "coo") << "the emptied stack opened B and C";

  play("walkto LevelManager.MachineList[1]\nwait 1.5\n");
  EXPECT_EQ(signs(), "coL") << "B loads: C refuses, complete A shows no lock";
}

TEST_F(LockSigns, TheTutorialsWhiteMachineShowsNoLockOnceItWorks) {
  play(test::kAcceptTask);
  EXPECT_EQ(signs(), "LoL") << "the tutorial starts with Black only";
  play("walkto LevelManager.MachineList[1]\nwait 4.5\n");
  paintLetter(1);
  EXPECT_TRUE(machine(2).trigger()->enabled()) << "the first emptied stack opens every machine not done";
  EXPECT_EQ(signs(), "oco");
}

}  // namespace
