/*
 * Checks that a level's coins and its win reward are each paid once, across scene reloads and
 * restarts of the game. The fixture keeps one data folder for the whole test while launch replaces
 * the game running on it, so what a new run knows comes from the saved files. Tests compare money
 * before and after scripted steps.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/flow/GameManager.h"
#include "game/level/Money.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/storage/PreferenceStore.h"
#include "support/ScriptSteps.h"
#include "support/ScriptedGame.h"
#include "support/TemporaryFolder.h"
#include "support/WonLevel.h"

namespace {

// Level 1, with its five coins, on a data folder that outlives each run of the game.
class CoinsPaidOnce : public ::testing::Test {
 protected:
  CoinsPaidOnce() { launch(); }
  // Starts the game as the application starts again after it was closed, however it was closed.
  void launch() {
    // The old game is destroyed before the new one opens the same folder, so two never share its
    // files.
    game.reset();
    app::AppOptions options;
    // Level 1 is forced only while no preferences exist; later launches go on from what was saved.
    if (!std::filesystem::exists(folder / "prefs.sqlite3")) options.level = 1;
    game.emplace(folder.path(), options);
  }
  // A failed ASSERT leaves only this helper; the test calling it carries on.
  void play(const std::string& script) { ASSERT_EQ(game->run(script), 0) << game->errors(); }
  engine::PreferenceStore& prefs() { return game->engine().services().get<engine::PreferenceStore>(); }
  int money() { return prefs().getInt(game::keys::TOTALMONEY); }
  int coinsInLevel() {
    int count = 0;
    // Looks at the level's direct children only; each one with a Money component adds 1.
    for (const engine::Transform* child : game::GameManager::Inst->Level->transform().children()) {
      count += child->object().get<game::Money>() != nullptr;
    }
    return count;
  }

  engine::test::TemporaryFolder folder;
  std::optional<test::ScriptedGame> game;
};

TEST_F(CoinsPaidOnce, ALevelsCoinsArriveAfterTheRequestAndPayOnceAPlay) {
  play("frames 1\n");
  const int before = money();
  ASSERT_EQ(coinsInLevel(), 5);
  play("wait 3.5\n");
  EXPECT_EQ(money(), before) << "no coin comes while the customer walks in and asks";
  play(test::kAcceptTask + "wait 1.5\n");
  EXPECT_EQ(money(), before + 5) << "the coins came once the request card closed";

  game->engine().scene().requestReload();
  play("frames 2\n");
  EXPECT_EQ(coinsInLevel(), 0) << "a reload of the same play shows none of the coins it paid";
  play(test::kAcceptTask + "wait 2\n");
  // The same play now goes through a restart as well as the reload, with the total still due to be
  // five above the start.
  launch();
  play("frames 1\n" + test::kAcceptTask + "wait 2\n");
  EXPECT_EQ(money(), before + 5) << "neither the reload nor the restart paid them again";

  // The win ends the play: a later play of the level pays its coins again.
  test::winLevel(*game);
  // Makes level 1 current again, so the reload plays the level whose coins were already paid once.
  prefs().setInt(game::keys::CURRENTLEVEL, 1);
  const int afterWin = money();
  game->engine().scene().requestReload();
  play("frames 1\n" + test::kAcceptTask + "wait 1.5\n");
  // afterWin was read before the reload, so the 100 paid during it counts here along with the five
  // new coins: 105 in all.
  EXPECT_EQ(money(), afterWin + 100 + 5) << "the win's reward, owed without a photo, and the coins";
}

TEST_F(CoinsPaidOnce, AWonLevelsRewardIsPaidOnceWhenTheRunEndsBeforeThePhoto) {
  play("frames 1\n" + test::kAcceptTask + "wait 1.5\n");
  // Read after the coins were picked up, so the difference below is the reward alone.
  const int before = money();
  test::winLevel(*game);
  play("wait 4\n");  // the keychain screen: the art is laid on the stand, the paper and iron in
  launch();
  play("frames 1\n");
  EXPECT_EQ(money(), before + 100) << "the sale was paid at the next start";
  EXPECT_TRUE(game->engine().log().contains("Paid the 100 coins of a level won before the game was left"));
  // A second restart shows that the first one cleared the debt as it paid; otherwise the total
  // would be 200 above.
  launch();
  play("frames 1\n");
  EXPECT_EQ(money(), before + 100) << "and only once";
}

TEST_F(CoinsPaidOnce, AWonLevelsRewardIsPaidOnceByThePhoto) {
  play("frames 1\n" + test::kAcceptTask + "wait 1.5\n");
  const int before = money();
  test::winLevel(*game);
  // Here the pose photo is taken before the game is left, so the 100 must arrive within this run.
  play("wait 4\ncall GameManager.ShowPose\nwait 5.5\n");
  EXPECT_EQ(money(), before + 100);
  play("call GameManager.nextLevelButtonClick\nframes 2\n");
  // The restart would pay again if the win were still recorded as owed.
  launch();
  play("frames 1\n");
  EXPECT_EQ(money(), before + 100) << "the photo's payment settled what the win owed";
}

}  // namespace
