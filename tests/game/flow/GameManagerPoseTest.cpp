/*
 * Runs the routine behind GameManager.ShowPose in a scripted game and checks it against the clock:
 * the flash, the photo file, the photo's panel, the coin reward, the growing next button and the
 * keychain in the customer's hand. Scripts move time forward, and waits add up across play calls,
 * so the moment of a check is the sum of the waits since ShowPose was called. Every test gets a
 * temporary folder of its own, where the photo can be looked for, replaced or blocked. Rewards are
 * measured as the difference between two readings of the stored coins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "game/flow/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/rooms/CustomerControllar.h"
#include "game/rooms/StartingRoomManager.h"
#include "game/storage/PreferenceKeys.h"
#include "game/ui/UICoinAnimation.h"
#include "platform/render/Animator.h"
#include "platform/render/Png.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "support/ScriptedGame.h"
#include "support/TemporaryFolder.h"
#include "support/WonLevel.h"

namespace {

using game::GameManager;

class Pose : public ::testing::Test {
 protected:
  void SetUp() override { play("frames 1\n"); }

  GameManager& manager() { return *GameManager::Inst; }
  int coins() { return game.engine().services().get<engine::PreferenceStore>().getInt(game::keys::TOTALMONEY); }
  // The assertion leaves only this helper: after a failed script the calling test carries on with
  // its next line, although the failure is recorded.
  void play(const std::string& script) { ASSERT_EQ(game.run(script), 0) << game.errors(); }
  std::filesystem::path photo() const { return folder / "_880x1000_TempPhoto.png"; }
  long linesContaining(std::string_view text) {
    const auto& lines = game.engine().log().lines();
    return std::count_if(lines.begin(), lines.end(),
                         [&](const engine::LogLine& line) { return line.text.find(text) != std::string::npos; });
  }
  // A coin counts as flying while its own object is switched on; the state of its parents plays no
  // part.
  bool anyCoinFlying() {
    const auto& coins = manager().CoinAnim->childImgs;
    return std::any_of(coins.begin(), coins.end(), [](const auto& c) { return c->object().activeSelf(); });
  }

  // Declared before the game, which takes its path: the folder is created first and removed only
  // after the game has been destroyed.
  engine::test::TemporaryFolder folder;
  test::ScriptedGame game{folder.path()};
};

TEST_F(Pose, FlashPhotoPanelRewardAndNextButtonFollowTheTimeline) {
  // Both objects are switched on by hand, as no level was won here. The checks that they are off
  // can then pass only if the routine itself switches them off.
  manager().KeychainScrallviewpanel->setActive(true);
  manager().SellButton->setActive(true);
  play("call GameManager.ShowPose\nwait 2.1\n");
  EXPECT_FALSE(manager().LevelCompletePanel->activeSelf());
  EXPECT_FALSE(manager().KeychainScrallviewpanel->activeSelf()) << "the keychain is chosen";
  EXPECT_FALSE(manager().SellButton->activeSelf());
  EXPECT_TRUE(manager().CaptureFlash->activeSelf());
  EXPECT_FALSE(std::filesystem::exists(photo())) << "the photo is taken at 2.2 s";

  // 2.1 + 0.15 = 2.25 s, just past the photo at 2.2 s.
  play("wait 0.15\n");
  EXPECT_FALSE(manager().CaptureFlash->activeSelf());
  ASSERT_TRUE(std::filesystem::exists(photo()));
  EXPECT_EQ(manager().lastScreenshot, photo().string());
  EXPECT_EQ(linesContaining("Took screenshot to: " + photo().string()), 1);
  ASSERT_TRUE(manager().CaptureImg->texture());
  EXPECT_EQ(manager().CaptureImg->texture()->width(), 880);
  EXPECT_EQ(manager().CaptureImg->texture()->height(), 1000);
  EXPECT_FALSE(manager().CapturePosBG->activeSelf());

  play("wait 1.0\n");  // 3.25 s
  EXPECT_TRUE(manager().CapturePosBG->activeSelf());
  EXPECT_TRUE(manager().CapturePosCanvas->object().activeInHierarchy());

  // The level's own pick-ups may still come in, so the reward is measured across its moment.
  play("wait 0.9\n");  // 4.15 s
  // Read at 4.15 s and again at 4.25 s, so the 100 coins have to arrive within this tenth of a
  // second.
  const int before = coins();
  EXPECT_FALSE(anyCoinFlying());
  play("wait 0.1\n");  // 4.25 s
  EXPECT_EQ(coins(), before + 100);
  EXPECT_EQ(manager().totalCoinText->text(), std::to_string(before + 100));
  EXPECT_TRUE(anyCoinFlying()) << "the reward is paid while the coins fly";

  play("wait 1.0\n");  // 5.25 s: the next button is growing
  const float growing = manager().NextButton->transform().localScale().x;
  EXPECT_GT(growing, 0.0f);
  EXPECT_LT(growing, 1.0f);
  play("wait 1.0\n");
  // Compared exactly: at 6.25 s the growth must have landed on its end value, not merely close to
  // it.
  EXPECT_EQ(manager().NextButton->transform().localScale(), engine::Vec3(1.0f));
  EXPECT_FALSE(anyCoinFlying());
  EXPECT_TRUE(manager().CoinAnim->object().activeInHierarchy()) << "the reward's burst is kept";
}

TEST_F(Pose, TheKeychainShowsInTheCustomersHandOnceTheCameraHasArrived) {
  engine::SceneObject& keychain = *game::LevelManager::Inst->Keychain;
  auto& room = *game::StartingRoomManager::Inst;
  auto& customer = *room.BuyerCharacter->object().get<game::CustomerControllar>();
  // After one frame the keychain already hangs at the customer's point in its final scale, but is
  // still switched off. It appears between 0.9 s and 1.05 s after that frame.
  play("call GameManager.ShowPose\nframes 1\n");
  EXPECT_FALSE(room._table->activeSelf());
  EXPECT_FALSE(keychain.activeSelf());
  EXPECT_EQ(keychain.transform().parent(), customer.KeychainPoint.get());
  EXPECT_EQ(keychain.transform().localScale(), engine::Vec3(0.28f))
      << "large enough in the photo to tell the keychains apart";

  play("wait 0.9\n");
  EXPECT_FALSE(keychain.activeSelf()) << "hidden while the camera moves";
  play("wait 0.15\n");
  EXPECT_TRUE(keychain.activeSelf());
  EXPECT_EQ(customer._customer->playedStates().back(), "Pose");
  const engine::Vec3 camera = game.engine().scene().findWithTag("MainCamera")->transform().position();
  EXPECT_NEAR(glm::length(camera - engine::Vec3(-16, 6, -7)), 0.0f, 1e-3f);
}

TEST_F(Pose, ThePhotoIsAn880By1000PngThatReplacesThePreviousOne) {
  // Plain text is no PNG, so the decoding below can succeed only if the old contents are gone.
  engine::test::writeText(photo(), "an older photo");
  play("call GameManager.ShowPose\nwait 2.3\n");
  const auto bytes = engine::readWholeFile(photo(), 1u << 24, game.engine().log());
  ASSERT_TRUE(bytes);
  const auto image = engine::decodePng(*bytes, photo().string(), game.engine().log());
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width(), 880);
  EXPECT_EQ(image->height(), 1000);
  EXPECT_EQ(image->pixel(440, 500).a, 255);
}

TEST_F(Pose, APhotoThatCannotBeWrittenLogsOneLineAndTheRoutineStillEnds) {
  // A folder standing where the file goes makes the replace fail.
  std::filesystem::create_directory(photo());
  play("call GameManager.ShowPose\nwait 2.3\n");
  // The search is for the file's name, which the success line would contain as well. With no "Took
  // screenshot to:" line in the log, the one line found belongs to the failed write.
  EXPECT_EQ(linesContaining("_880x1000_TempPhoto.png"), 1) << "one line for the failed write";
  EXPECT_EQ(linesContaining("Took screenshot to:"), 0);
  EXPECT_FALSE(manager().CaptureImg->texture());

  // 2.3 + 1.85 = 4.15 s, the same moment before the reward as in the timeline test. A failed photo
  // must not shift what follows it.
  play("wait 1.85\n");
  const int before = coins();
  play("wait 0.1\n");
  EXPECT_EQ(coins(), before + 100);
  play("wait 2.0\n");
  EXPECT_EQ(manager().NextButton->transform().localScale(), engine::Vec3(1.0f));
}

TEST_F(Pose, SellPressedAgainAndAgainPaysOnceAndTakesOnePhoto) {
  test::winLevel(game);
  // The iron comes in 3 s after the win; twenty dashes press the art, which flips 3 s later.
  play("wait 3.1\nhold\nwait 4.5\nunhold\nwait 3.4\n");
  ASSERT_TRUE(manager().SellButton->activeInHierarchy());
  play("wait 2\n");  // the level's own pick-ups have all come in
  const int before = coins();
  // Two clicks come at once, one about 0.5 s later and one about 2.5 s after the first. If the
  // last click started a routine of its own, its reward would fall due near 6.7 s, well inside the
  // 8.5 s waited, so a second payment or photo could not be missed.
  play(
      "click GameManager.SellButton\nclick GameManager.SellButton\nwait 0.5\nclick GameManager.SellButton\n"
      "wait 2\nclick GameManager.SellButton\nwait 6\n");
  EXPECT_EQ(coins(), before + 100);
  EXPECT_EQ(linesContaining("Took screenshot to:"), 1);
  EXPECT_EQ(manager().NextButton->transform().localScale(), engine::Vec3(1.0f));
}

}  // namespace
