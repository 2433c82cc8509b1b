/*
 * Lets the bot play ten levels in one run, then checks the saved progress and the report it
 * printed.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/Autoplay.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/storage/PreferenceStore.h"
#include "support/ScriptedGame.h"

namespace {

namespace keys = game::keys;

TEST(Autoplay, TheBotPlaysEveryBuiltInLevelInOneRunAndWrapsToLevelOne) {
  test::ScriptedGame game;
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(app::runAutoplay(game.app(), 10, out, err), 0) << err.str();
  auto& prefs = game.engine().services().get<engine::PreferenceStore>();
  // The ten levels are numbered from 0, so after the last one the current level is 1, not 0.
  EXPECT_EQ(prefs.getInt(keys::CURRENTLEVEL), 1);
  EXPECT_EQ(prefs.getInt(keys::COMPLETEALLLEVEL), 1);
  EXPECT_GT(prefs.getInt(keys::TOTALMONEY), 0) << "coins were picked up";
  int lines = 0;
  std::istringstream report(out.str());
  for (std::string line; std::getline(report, line);) {
    // rfind from position 0 matches only a prefix, so the first line must start with "level 0: ".
    EXPECT_EQ(line.rfind("level " + std::to_string(lines) + ": ", 0), 0u) << line;
    ++lines;
  }
  EXPECT_EQ(lines, 10);
}

}  // namespace
