/*
 * Follows what happens after a level is won: the camera's widening up to the level-complete panel,
 * and the ironing up to the offer of keychains. Both tests start from test::winLevel and measure
 * from there. The widening is counted in single frames at 60 a second, so an end one frame early
 * or late fails; the ironing is checked after waits that fall between its steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/flow/GameManager.h"
#include "game/level/DesignManager.h"
#include "game/level/LevelManager.h"
#include "game/level/PlayerController.h"
#include "game/movement/Camera_Follow.h"
#include "game/rooms/Dragging.h"
#include "game/rooms/StartingRoomManager.h"
#include "game/storage/SaveSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Slider.h"
#include "support/ScriptedGame.h"
#include "support/WonLevel.h"

namespace {

using game::GameManager;
using game::LevelManager;

class WinSequence : public ::testing::Test {
 protected:
  void SetUp() override { play("frames 1\n"); }

  void play(const std::string& script) { ASSERT_EQ(game.run(script), 0) << game.errors(); }
  GameManager& manager() { return *GameManager::Inst; }
  LevelManager& level() { return *LevelManager::Inst; }
  // The camera is looked up on every call, because a scene reload between cases would leave a kept
  // pointer dangling.
  float fieldOfView() { return engine::Camera::findMain(game.engine().scene())->fieldOfView; }
  bool saveFileExists() { return game::SaveSystem::HasData(game.engine().services()); }
  void win() { test::winLevel(game); }

  test::ScriptedGame game;
};

TEST_F(WinSequence, TheWideningEndsOnTheFrameItsLengthNamesAndOnlyThenDeletesTheSaveFile) {
  struct Case {
    const char* name;
    float feedView;
    int framesToEnd;  // at 60 frames a second, counted from the win
  };
  // One second of waiting, then 20 degrees a second from 60: 70 takes half a second more. Below
  // 60 the widening ends in its first frame.
  const Case cases[] = {{"feed view 70", 70.0f, 90}, {"feed view 50", 50.0f, 61}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before has won its level and cleared it, so each case begins with a freshly loaded
    // scene.
    game.engine().scene().requestReload();
    play("frames 1\n");
    level().CameraFeedViewOnWin = c.feedView;
    // The record holds no painted tiles; it only puts a file on disk whose deletion can be
    // observed.
    game::SaveSystem::SaveData(game.engine().services(),
                               game::GameData{{}, game::GameData::Design{manager().PlayedLevel(), {}}});
    win();

    play("frames 60\n");
    EXPECT_FALSE(game::PlayerController::Inst->object().activeSelf()) << "the level is cleared at 1 s";
    EXPECT_EQ(game::Camera_Follow::instance->currentTarget, 2);
    play("frames 1\n");
    EXPECT_FLOAT_EQ(fieldOfView(), 60.0f) << "the first frame of the widening sets 60";

    // 61 frames have run by now. For 70 degrees, 90 - 62 = 28 more lead to frame 89, where the
    // panel must still be closed, and one more reaches frame 90. For 50 degrees the end was frame
    // 61 itself, so there is nothing left to step through.
    if (c.framesToEnd > 61) {
      play("frames " + std::to_string(c.framesToEnd - 62) + "\n");
      EXPECT_FALSE(manager().LevelCompletePanel->activeSelf());
      EXPECT_TRUE(saveFileExists()) << "the save file stays until the widening ends";
      play("frames 1\n");
    }
    EXPECT_TRUE(manager().LevelCompletePanel->activeSelf());
    EXPECT_FALSE(saveFileExists());
    // The widening may not overshoot: the limit is 70 for the first case and 60 for the second,
    // whose feed view lies below the starting value.
    EXPECT_LE(fieldOfView(), std::max(60.0f, c.feedView));

    const float last = fieldOfView();
    play("frames 30\n");
    EXPECT_EQ(fieldOfView(), last) << "the widening stops for good";
  }
}

TEST_F(WinSequence, IroningToTheEndPressesTheArtFlipsItInPlaceAndOffersKeychainZero) {
  win();
  play("wait 3.1\n");
  game::StartingRoomManager& room = *game::StartingRoomManager::Inst;
  ASSERT_TRUE(room._Iron->object().activeSelf());
  EXPECT_NEAR(room._paper->transform().position().x, -14.4f, 1e-4f);
  EXPECT_NEAR(room._Iron->transform().position().z, -3.2f, 1e-4f);
  EXPECT_TRUE(room.IronHint->activeSelf());
  EXPECT_TRUE(room.ProgressImg->object().activeSelf());
  EXPECT_FALSE(manager().KeychainScrallviewpanel->activeSelf());

  // The art's place is noted before the ironing, to compare it with the place after the flip.
  engine::Transform& art = level().Shape->transform();
  const engine::Vec3 before = art.position();
  play("hold\nwait 4.5\nunhold\n");
  ASSERT_FALSE(room._Iron->isTap) << "twenty dashes end the ironing";
  EXPECT_FALSE(room.IronHint->activeSelf());
  EXPECT_FALSE(room.ProgressImg->object().activeSelf());
  EXPECT_EQ(room.ProgressImg->value(), 0.0f);

  // The ironing ended about half a second ago: iron out after 1 s, paper after 2 s, flip till 3 s.
  play("wait 2.2\n");
  // About 0.5 + 2.2 = 2.7 s after the ironing: past the paper's 2 s, but short of the flip's 3 s.
  // The next wait leads to about 3.3 s.
  EXPECT_FALSE(room._paper->activeSelf()) << "the paper has slid out";
  EXPECT_FALSE(manager().KeychainScrallviewpanel->activeSelf()) << "the art is still flipping";
  play("wait 0.6\n");
  EXPECT_TRUE(manager().KeychainScrallviewpanel->activeSelf());
  EXPECT_TRUE(manager().SellButton->activeSelf());
  EXPECT_TRUE(manager().SelectedBtnRingList[0]->activeSelf());
  EXPECT_FALSE(room._Iron->object().activeSelf());
  EXPECT_NEAR(level().KeychainList[0]->transform().localScale().x, 2.3f, 1e-5f);
  EXPECT_EQ(art.localPosition().y, 0.0f);
  const engine::Vec3 after = art.position();
  EXPECT_NEAR(after.x, before.x, 1e-4f) << "the jump ends where it started";
  EXPECT_NEAR(after.z, before.z, 1e-4f);
  // With the follow component off, it no longer steers the camera while the turn checked below
  // takes place.
  EXPECT_FALSE(game::Camera_Follow::instance->enabled());
  play("wait 0.6\n");
  const engine::Camera* camera = engine::Camera::findMain(game.engine().scene());
  EXPECT_NEAR(camera->transform().eulerAngles().x, level().CameraRotationLast, 1e-3f);
}

}  // namespace
