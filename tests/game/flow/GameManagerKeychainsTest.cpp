/*
 * Drives the choice of a keychain by script: free ones switch at once, a locked one waits for the
 * reward of a video, and an unlock lasts until the scene is built again for the next level. A
 * choice shows in two places, the lit ring among the manager's buttons and the scale of the models
 * held by LevelManager. Videos are counted from the log, as a total since the game started.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/ads/AdsManager.h"
#include "game/flow/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/storage/PreferenceStore.h"
#include "support/ScriptedGame.h"

namespace {

using game::GameManager;

class KeychainChoice : public ::testing::Test {
 protected:
  // The local ad network fills a rewarded video within the first seconds.
  void SetUp() override { play("frames 1\nwait 2\n"); }

  void play(const std::string& script) { ASSERT_EQ(game.run(script), 0) << game.errors(); }
  GameManager& manager() { return *GameManager::Inst; }
  float scaleOf(int k) {
    return game::LevelManager::Inst->KeychainList[static_cast<std::size_t>(k)]->transform().localScale().x;
  }
  // Gives -1 when no ring is lit, and fails the test when more than one is.
  int activeRing() {
    const auto& rings = manager().SelectedBtnRingList;
    int found = -1;
    for (std::size_t i = 0; i < rings.size(); ++i) {
      if (rings[i]->activeSelf()) {
        EXPECT_EQ(found, -1) << "only one ring is lit";
        found = static_cast<int>(i);
      }
    }
    return found;
  }
  long videosShown() {
    const auto& lines = game.engine().log().lines();
    return std::count_if(lines.begin(), lines.end(),
                         [](const auto& line) { return line.text == "Rewarded ad displayed"; });
  }
  // The sign is found by its place as the button's third child, so reordering the children breaks
  // this helper.
  engine::Transform& videoSign(int k) {
    return *manager().keychainButtonList[static_cast<std::size_t>(k)]->transform().child(2);
  }

  test::ScriptedGame game;
};

TEST_F(KeychainChoice, TheFreeKeychainsSwitchAtOnceAndGrowLinearlyOverAFifthOfASecond) {
  // With a video ready, the count of 0 at the end means that none was asked for, not that none
  // could be shown.
  ASSERT_TRUE(game::AdsManager::instance->IsRewardedAdsReady());
  for (const int k : {1, 0, 0}) {
    SCOPED_TRACE(k);
    play("call GameManager.KeychainButtonclick " + std::to_string(k) + "\nwait 0.1\n");
    EXPECT_EQ(activeRing(), k);
    // Linear growth reaches 2.3 * 0.1 / 0.2 = 1.15 after 0.1 s, where a quadratic ease-out would
    // already be at 1.725. The repeated 0 in the list shows that choosing the same keychain grows
    // it from nothing again.
    EXPECT_NEAR(scaleOf(k), 1.15f, 0.05f) << "halfway there, also when it was already chosen";
    play("wait 0.15\n");
    EXPECT_FLOAT_EQ(scaleOf(k), 2.3f);
    for (int other = 0; other < 3; ++other) {
      if (other != k) {
        EXPECT_EQ(scaleOf(other), 0.0f);
      }
    }
  }
  EXPECT_EQ(videosShown(), 0);
}

TEST_F(KeychainChoice, ALockedKeychainAsksForOneVideoAndStaysUnlockedUntilTheNextLevel) {
  play("call GameManager.KeychainButtonclick 1\nwait 0.3\n");
  ASSERT_TRUE(videoSign(2).object().activeSelf());

  play("call GameManager.KeychainButtonclick 2\nframes 2\n");
  EXPECT_EQ(videosShown(), 1);
  EXPECT_EQ(activeRing(), 1) << "nothing changes before the reward";

  play("ad reward\nwait 0.3\n");
  EXPECT_EQ(activeRing(), 2);
  EXPECT_FALSE(videoSign(2).object().activeSelf());
  EXPECT_EQ(manager().unlockedKeychains(), std::vector<int>{2});
  EXPECT_FLOAT_EQ(scaleOf(2), 2.3f);

  // Keychain 1 is chosen in between, so ring 2 can only be lit by the last call. The 8 s leave
  // time for another video to fill, so the count does not stay at 1 for want of one.
  play("wait 8\ncall GameManager.KeychainButtonclick 1\ncall GameManager.KeychainButtonclick 2\nwait 0.3\n");
  EXPECT_EQ(videosShown(), 1) << "an unlocked keychain needs no second video";
  EXPECT_EQ(activeRing(), 2);

  play("call GameManager.nextLevelButtonClick\nframes 2\nwait 8\ncall GameManager.KeychainButtonclick 2\nframes 2\n");
  EXPECT_TRUE(manager().unlockedKeychains().empty());
  EXPECT_EQ(videosShown(), 2) << "the reload forgets the unlock";
}

TEST_F(KeychainChoice, TheNextLevelButtonReloadsTheStoredLevelAndStoresNothing) {
  auto& prefs = game.engine().services().get<engine::PreferenceStore>();
  prefs.setInt(game::keys::CURRENTLEVEL, 2);
  prefs.setInt(game::keys::FURTHESTLEVEL, 2);
  // Taken after both levels are set and compared as a whole, so a write to any key would show.
  const auto stored = prefs.entries();
  const GameManager* before = &manager();
  play("call GameManager.nextLevelButtonClick\nframes 2\n");
  EXPECT_NE(&manager(), before) << "the scene was built again";
  // The stored level counts from 0, so 2 is the third level.
  EXPECT_EQ(manager().Level->name(), "Level 3");
  EXPECT_EQ(prefs.entries(), stored);
}

}  // namespace
