/*
 * Runs the whole game from scripts and checks that a coin waits a second, flies to the character,
 * pays one and disappears. Payment is read from the stored total, as a difference from the value
 * before. Scripts bring the game to the wanted moment; the homing test then runs single frames
 * itself to count them. Each test gets its own game from the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/flow/GameManager.h"
#include "game/level/Money.h"
#include "game/level/PlayerController.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/storage/PreferenceStore.h"
#include "support/ScriptedGame.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The customer's request accepted: play starts, and with it the coins' second of waiting.
const std::string kStartPlay = "wait 4\nclick StartingRoomManager.OkButtonAssignTask\n";

// The real game at 60 frames per second; once play has started and the level's own coins are
// collected, every coin a test adds is the only one flying.
class Coins : public ::testing::Test {
 protected:
  engine::PreferenceStore& prefs() { return game.engine().services().get<engine::PreferenceStore>(); }
  int money() { return prefs().getInt(game::keys::TOTALMONEY); }
  engine::Vec3 playerAt() { return game::PlayerController::Inst->transform().position(); }
  // Counts the coin sounds started since the game began; the cast throws unless the game runs on
  // the recording device.
  long coinSounds() {
    const auto& events =
        dynamic_cast<engine::RecordingAudioDevice&>(game.engine().services().get<engine::AudioDevice>()).events();
    return std::count_if(events.begin(), events.end(), [](const engine::AudioEvent& e) {
      return e.kind == engine::AudioEvent::Kind::Play && e.clipName == "collectCoin";
    });
  }
  // Looks at direct children of the level only; the comparison adds 1 for a child with a Money and
  // 0 otherwise.
  int levelCoins() {
    int count = 0;
    for (const engine::Transform* child : game::GameManager::Inst->Level->transform().children()) {
      count += child->object().get<game::Money>() != nullptr;
    }
    return count;
  }
  // ASSERT_EQ needs a void function and leaves only this one, so after a failed script the calling
  // test still goes on.
  void play(const std::string& script) { ASSERT_EQ(game.run(script), 0) << game.errors(); }

  test::ScriptedGame game;
};

TEST_F(Coins, TheLevelsOwnCoinsFlyToTheCharacterAndPayOneEach) {
  const int before = money();
  play("frames 1\n");
  EXPECT_EQ(levelCoins(), 5);
  play(kStartPlay + "wait 0.9\n");
  EXPECT_EQ(money(), before) << "each coin waits a second from the start of play";
  play("wait 2\n");
  EXPECT_EQ(levelCoins(), 0);
  EXPECT_EQ(money(), before + 5);
  EXPECT_EQ(coinSounds(), 5);
  EXPECT_EQ(game::GameManager::Inst->totalCoinText->plainText(), std::to_string(before + 5));
}

TEST_F(Coins, ACoinHomesInAfterOneSecondAndIsCollectedWithinOneMetre) {
  struct Case {
    const char* name;
    float distance;
    int homingFrames;  // frames from the first move to the collection, both included
  };
  // The gap shrinks by a sixth each frame: 20 m is within 1 m after 17 frames.
  const Case cases[] = {{"twenty metres away", 20.0f, 17}, {"within a metre", 0.5f, 1}};
  // The three seconds see the level's own coins paid, so the total then moves just for the coin
  // made below.
  play("frames 1\n" + kStartPlay + "wait 3\n");
  ASSERT_FLOAT_EQ(game.engine().clock().frameTime, kFrame);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = money();
    const engine::Vec3 start = playerAt() + engine::Vec3(c.distance, 0.0f, 0.0f);
    engine::SceneObject& made = game.engine().scene().create("Coin");
    made.add<game::Money>();
    made.transform().setPosition(start);
    // Turns false once the coin is destroyed, after which `made` must not be used.
    const engine::Ref<engine::SceneObject> coin(made);
    const double createdAt = game.engine().clock().time;
    double firstMoveAt = 0.0;
    int homing = 0;
    for (int frame = 0; frame < 200 && coin; ++frame) {
      game.engine().runFrame(kFrame);
      // The frame that destroys the coin counts as a move too, so the coin at 0.5 m scores 1. From
      // 20 m the gap is about 1.08 m after 16 frames and 0.90 m after 17.
      const bool moved = !coin || coin->transform().position() != start;
      if (moved && homing == 0) firstMoveAt = game.engine().clock().time;
      if (moved) ++homing;
    }
    EXPECT_FALSE(coin);
    EXPECT_EQ(homing, c.homingFrames);
    EXPECT_NEAR(firstMoveAt - createdAt, 1.0 + 2 * kFrame, 1.5 * kFrame) << "a second after its first frame";
    EXPECT_EQ(money(), before + 1);
  }
}

TEST_F(Coins, TheCoinPrefabMakesACoinThatPaysOne) {
  play("frames 1\n" + kStartPlay + "wait 3\n");
  const int before = money();
  game::PlayerController::Inst->CoinSpowning(game::GameManager::Inst->Level->transform());
  play("wait 2\n");
  EXPECT_EQ(money(), before + 1);
}

}  // namespace
