/*
 * Walks a scripted character onto the gallery's play doors and checks which level loads, what the
 * gallery then shows and which beads are still laid. A test starts from a level number in the
 * preferences, reads the gallery as a short string and the design as a count of painted tiles, and
 * compares both after the reload a door asks for. Each reload brings a new task, which has to be
 * accepted before beads can be laid or the level won. The level object's name is one ahead of the
 * stored number: stored level 1 plays in "Level 2".
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "game/level/DesignManager.h"
#include "game/level/LevelManager.h"
#include "game/level/PlayerController.h"
#include "game/rooms/StoreManager.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/physics/BoxCollider.h"
#include "platform/storage/PreferenceStore.h"
#include "support/ScriptSteps.h"
#include "support/ScriptedGame.h"
#include "support/WonLevel.h"

namespace {

// Walking to the gallery's play doors of the level in the scene and standing on them.
class GalleryDoors : public ::testing::Test {
 protected:
  engine::PreferenceStore& prefs() { return game.engine().services().get<engine::PreferenceStore>(); }
  void play(const std::string& script) { ASSERT_EQ(game.run(script), 0) << game.errors(); }
  void startLevel(int number) {
    prefs().setInt(game::keys::CURRENTLEVEL, number);
    game.engine().scene().requestReload();
    play(std::string("frames 1\n") + test::kAcceptTask);
  }
  // The scene's level object is named after the level played, from 1.
  std::string levelRoot() const { return game::LevelManager::Inst->object().name(); }
  // Rooms hold three slots each, while slot numbers run on across rooms: slot 4 is "Room 1/Slot
  // 4". Slot 0 belongs to level 1.
  std::string doorOfSlot(int slot) const {
    return fmt::format("{}/Gallery/Room {}/Slot {}/LevelTrigger", levelRoot(), slot / 3, slot);
  }
  // Looked up on each call, because the path begins with the level object's name, which changes
  // when a door loads another level.
  game::StoreManager& store() {
    return *game.engine().scene().find(levelRoot() + "/Gallery")->get<game::StoreManager>();
  }
  // Per slot: A the finished art, else a placeholder; P a play door, L a lock, - neither.
  std::string slots(std::size_t count) {
    // "A... P-LL" reads: slot 0 has its art and a door, slot 1 has neither door nor lock, slots 2
    // and 3 are locked.
    std::string shown;
    for (std::size_t i = 0; i < count; ++i) shown += store().ArtList[i]->activeInHierarchy() ? 'A' : '.';
    shown += ' ';
    for (std::size_t i = 0; i < count; ++i) {
      shown += store().PlayButtonList[i]->activeInHierarchy() ? 'P'
               : store().LockedList[i]->activeInHierarchy()   ? 'L'
                                                              : '-';
    }
    return shown;
  }
  int paintedTiles() {
    int painted = 0;
    for (const auto& colour : game::DesignManager::Inst->colorTile) {
      // A tile counts as painted once its box collider is gone; the comparison adds 1 for it and 0
      // otherwise.
      for (const auto& tile : colour.alphabetList) painted += tile->get<engine::BoxCollider>() == nullptr;
    }
    return painted;
  }

  test::ScriptedGame game;
};

// Stands on a play door for longer than its fill takes, and lets the reload it asks for run.
std::string standOn(const std::string& door) { return fmt::format("walkto {}\nwait 2.5\nframes 2\n", door); }

// A short stay at machine A loads a few beads, laid on the first tiles of A.
const char* kLayBeads = R"(
walkto LevelManager.MachineList[0]
wait 1.5
walkto DesignManager.colorTile[0].alphabetList[0]
walkto DesignManager.colorTile[0].alphabetList[1]
walkto DesignManager.colorTile[0].alphabetList[2]
)";

TEST_F(GalleryDoors, ReplayingAnOldLevelKeepsTheGalleryAndThenTheCampaignWhereTheyWere) {
  startLevel(6);
  // Only the art half is compared here; the doors are checked after the replay has loaded.
  ASSERT_EQ(slots(8).substr(0, 8), "AAAAA...") << "levels 1 to 5 finished, level 6 in play";

  play(standOn(doorOfSlot(0)));
  ASSERT_EQ(levelRoot(), "Level 2") << "the level-1 door loaded level 1";
  EXPECT_EQ(prefs().getInt(game::keys::CURRENTLEVEL), 1);
  EXPECT_EQ(prefs().getInt(game::keys::FURTHESTLEVEL), 6);
  // Slot 0 is the level now in play and so has no door. Slots 1 to 5 lead to levels 2 to 6, level
  // 6 being open though its art is unfinished, and slots 6 and 7 stay locked.
  EXPECT_EQ(slots(8), "AAAAA... -PPPPPLL") << "the replay takes nothing away from the gallery";

  play(test::kAcceptTask);
  test::winLevel(game);
  EXPECT_EQ(prefs().getInt(game::keys::CURRENTLEVEL), 6) << "the next order is the furthest level again";
  EXPECT_EQ(prefs().getInt(game::keys::FURTHESTLEVEL), 6);
}

TEST_F(GalleryDoors, TheLevelBeingPlayedHasNoDoorSoItsBeadsStay) {
  startLevel(2);
  EXPECT_EQ(slots(4), "A... P-LL");
  play(kLayBeads);
  const int laid = paintedTiles();
  ASSERT_GT(laid, 0);

  // Slot 1 is level 2 itself. The stay is long enough to fill a door, so an active one would have
  // started a reload.
  play(standOn(doorOfSlot(1)));
  EXPECT_EQ(levelRoot(), "Level 3") << "the level was not started again";
  EXPECT_EQ(paintedTiles(), laid);
}

TEST_F(GalleryDoors, AnotherLevelsDoorKeepsTheLaidBeadsForTheWayBack) {
  startLevel(2);
  play(kLayBeads);
  const int laid = paintedTiles();
  ASSERT_GT(laid, 0);

  play(standOn(doorOfSlot(0)));
  ASSERT_EQ(levelRoot(), "Level 2");
  EXPECT_EQ(paintedTiles(), 0) << "level 1 starts with its own empty design";
  // Level 1 gets beads of its own, so that the way back shows both designs are kept apart.
  play(std::string(test::kAcceptTask) + kLayBeads);
  const int laidInLevel1 = paintedTiles();
  ASSERT_GT(laidInLevel1, 0);

  // Level 2 stays open as the furthest level reached, so its door can be used from level 1.
  play(standOn(doorOfSlot(1)));
  ASSERT_EQ(levelRoot(), "Level 3");
  EXPECT_EQ(paintedTiles(), laid) << "level 2's beads are back";
  play(std::string(test::kAcceptTask) + standOn(doorOfSlot(0)));
  ASSERT_EQ(levelRoot(), "Level 2");
  EXPECT_EQ(paintedTiles(), laidInLevel1) << "and so are level 1's";
}

}  // namespace
