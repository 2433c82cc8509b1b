/*
 * Has the bot play all the built-in levels in one process from an empty data folder, then checks
 * what the run leaves behind: the stored level and money, a report with one line for each level,
 * and the last photo. A second game on the same folder then has to show the finished gallery and
 * top bar from what was stored.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/scenario/Autoplay.h"
#include "game/flow/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/levelfiles/LevelLibrary.h"
#include "game/rooms/StoreManager.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/core/Scene.h"
#include "platform/render/Png.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "support/ScriptedGame.h"

namespace {

namespace keys = game::keys;

int coinsInEveryLevel() {
  int coins = 0;
  for (const auto& level : game::loadBuiltInLevels().levels) coins += static_cast<int>(level.coins.size());
  return coins;
}

TEST(Autoplay, TheBotPlaysEveryBuiltInLevelInOneRunFromAFreshDataFolder) {
  const int levels = static_cast<int>(game::loadBuiltInLevels().levels.size());
  ASSERT_EQ(levels, 30);
  engine::test::TemporaryFolder folder;
  std::ostringstream out;
  std::ostringstream err;
  {
    test::ScriptedGame game(folder.path());
    ASSERT_EQ(app::runAutoplay(game.app(), levels, out, err), 0) << err.str();
    auto& prefs = game.engine().services().get<engine::PreferenceStore>();
    // After the last level play goes on at 1, so the tutorial, level 0, is not met again.
    EXPECT_EQ(prefs.getInt(keys::CURRENTLEVEL), 1);
    EXPECT_EQ(prefs.getInt(keys::COMPLETEALLLEVEL), 1);
    // The 30 photos bring 3000, and the coins are counted from the level files, so moving or
    // adding coins there needs no change here.
    EXPECT_EQ(prefs.getInt(keys::TOTALMONEY), levels * 100 + coinsInEveryLevel())
        << "100 for each photo and 1 for every coin picked up";
  }
  std::istringstream report(out.str());
  int lines = 0;
  for (std::string line; std::getline(report, line); ++lines) {
    // Searching backwards from position 0 can match at the start of the line alone, so this is a
    // test for a prefix.
    EXPECT_EQ(line.rfind("level " + std::to_string(lines) + ": ", 0), 0u) << line;
  }
  EXPECT_EQ(lines, levels);

  EXPECT_FALSE(std::filesystem::exists(folder / "Data.dat")) << "no unfinished level is left saved";
  engine::Log log;
  const auto photo = engine::readWholeFile(folder / "_880x1000_TempPhoto.png", 16 << 20, log);
  ASSERT_TRUE(photo);
  const auto picture = engine::decodePng(*photo, "photo", log);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 880);
  EXPECT_EQ(picture->height(), 1000);

  // A new run on the same folder shows every gallery slot with its finished art in colour, and the
  // top bar the last level's art; level 1, where play goes on, has no door.
  test::ScriptedGame next(folder.path());
  ASSERT_EQ(next.run("frames 2\n"), 0) << next.errors();
  auto* gallery = game::LevelManager::Inst->object().getInChildren<game::StoreManager>();
  ASSERT_NE(gallery, nullptr);
  ASSERT_EQ(gallery->ArtList.size(), static_cast<std::size_t>(levels - 1));
  for (std::size_t slot = 0; slot < gallery->ArtList.size(); ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_TRUE(gallery->ArtList[slot]->activeInHierarchy());
    EXPECT_FALSE(gallery->ArtListBlack[slot]->activeInHierarchy());
    // Slot 0 belongs to level 1, slot 1 to level 2 and so on.
    EXPECT_EQ(gallery->PlayButtonList[slot]->activeInHierarchy(), slot != 0);
  }
  const game::GameManager& manager = *game::GameManager::Inst;
  ASSERT_TRUE(manager.ArtImages);
  EXPECT_TRUE(manager.ArtImages->object().activeInHierarchy());
  // The tutorial has no entry in the list, so the art of the last level, number 29, is at index
  // 28.
  EXPECT_EQ(manager.ArtImages->sprite(), manager.CompletedArtList[static_cast<std::size_t>(levels - 2)]);
}

}  // namespace
