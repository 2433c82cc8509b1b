#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/level/PlayerController.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/physics/BoxCollider.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/ScriptSteps.h"
#include "support/ScriptedGame.h"
#include "tests/game/level/LevelFixture.h"

namespace {

// The play door of level 1 in the gallery of the tutorial level, the first scene of a fresh game.
constexpr const char* kDoor = "Level 1/Gallery/Room 0/Slot 0/LevelTrigger";

// Walks onto the door, stays, then walks off, on the simulated clock of the headless game.
class PlayDoorWalk : public ::testing::Test {
 protected:
  void SetUp() override { play(test::kAcceptTask); }

  void play(const std::string& script) { ASSERT_EQ(game.run(script), 0) << game.errors(); }
  engine::PreferenceStore& prefs() { return game.engine().services().get<engine::PreferenceStore>(); }
  // The door's fill amount; a failure, and -1, once a load has replaced the scene.
  float fillAmount() {
    if (engine::SceneObject* door = game.engine().scene().find(kDoor)) {
      return door->transform().child(1)->object().get<engine::Image>()->fillAmount();
    }
    ADD_FAILURE() << "the door's level is no longer loaded";
    return -1.0f;
  }
  // Seconds on the door so far, read back from the fill's default (OutQuad) curve over 2 s.
  float secondsOnDoor() { return 2.0f * (1.0f - std::sqrt(1.0f - fillAmount())); }
  // Steps onto the door and backs off it so that the contact ends about `seconds` after it began.
  void standThenLeave(float seconds) {
    play(fmt::format("walkto {}\n", kDoor));
    const float onDoor = secondsOnDoor();
    play(fmt::format("wait {}\n", std::max(0.0f, seconds - onDoor - kLeaveSeconds)));
    play("stick 0 -1\nwait 0.5\nrelease\n");
  }

  // Backing off from a standstill on the door takes the character out of its reach in this time.
  static constexpr float kLeaveSeconds = 0.3f;
  test::ScriptedGame game;
};

TEST_F(PlayDoorWalk, TwoSecondsOnTheDoorStoresItsLevelAndReloadsOnce) {
  const auto loads = game.engine().scene().loadCount();
  play(fmt::format("walkto {}\n", kDoor));
  const float onDoor = secondsOnDoor();
  EXPECT_EQ(prefs().getInt(game::keys::CURRENTLEVEL), 0);
  play(fmt::format("wait {}\n", 2.0f - onDoor - 0.05f));
  EXPECT_EQ(game.engine().scene().loadCount(), loads) << "not yet full";
  play("wait 0.1\nframes 2\n");
  EXPECT_EQ(prefs().getInt(game::keys::CURRENTLEVEL), 1);
  EXPECT_EQ(game.engine().scene().loadCount(), loads + 1);
  EXPECT_TRUE(game.engine().log().contains("fill complete = Load 1"));
  EXPECT_TRUE(game.engine().scene().find("Level 2")) << "the reload starts the door's level";
}

TEST_F(PlayDoorWalk, LeavingAfterOneSecondResetsTheFillAndComingBackTakesTheFullTwoSeconds) {
  const auto loads = game.engine().scene().loadCount();
  standThenLeave(1.0f);
  EXPECT_EQ(fillAmount(), 0.0f);
  play("wait 2\n");
  EXPECT_EQ(fillAmount(), 0.0f);
  EXPECT_FALSE(game.engine().log().contains("In collision fill complete"));
  EXPECT_EQ(game.engine().scene().find(kDoor)->transform().localScale(), engine::Vec3(1.1f))
      << "nothing scales the door back";

  play(fmt::format("walkto {}\n", kDoor));
  EXPECT_LT(secondsOnDoor(), 0.5f) << "the fill started again from 0";
  play("wait 2.1\nframes 2\n");
  EXPECT_EQ(game.engine().scene().loadCount(), loads + 1);
  EXPECT_EQ(prefs().getInt(game::keys::CURRENTLEVEL), 1);
}

// The eased fill is past 0.95 from about 1.55 s on; leaving then resets it all the same.
TEST_F(PlayDoorWalk, LeavingBeforeTheTwoSecondsAreUpAlwaysEmptiesTheFillAndLoadsNothing) {
  for (const float seconds : {1.6f, 1.8f, 1.95f}) {
    SCOPED_TRACE(seconds);
    const auto loads = game.engine().scene().loadCount();
    standThenLeave(seconds);
    EXPECT_EQ(fillAmount(), 0.0f);
    play("wait 1\n");
    EXPECT_EQ(fillAmount(), 0.0f);
    EXPECT_FALSE(game.engine().log().contains("In collision fill complete"));
    EXPECT_EQ(game.engine().scene().loadCount(), loads);
    EXPECT_EQ(prefs().getInt(game::keys::CURRENTLEVEL), 0);
  }
}

// Stepping off late and straight back on, quicker at the top speed: the earlier stay's fill does
// not finish for the new one.
TEST_F(PlayDoorWalk, AQuickReturnAfterALateLeaveStillNeedsTheFullTwoSeconds) {
  prefs().setFloat(game::keys::CURRENTSPEED, 10.0f);
  game.engine().scene().requestReload();
  play(std::string("frames 1\n") + test::kAcceptTask + fmt::format("walkto {}\n", kDoor));
  const auto loads = game.engine().scene().loadCount();
  const double entered = game.engine().clock().time - secondsOnDoor();
  play(fmt::format("wait {}\n", 1.6 - (game.engine().clock().time - entered)));
  const engine::Vec3 door = game.engine().scene().find(kDoor)->transform().position();
  const auto away = [&] {
    engine::Vec3 gap = game::PlayerController::Inst->transform().position() - door;
    gap.y = 0.0f;
    return glm::length(gap);
  };
  // Out of the door's reach (half its 0.8 m side and the character's 0.3 m) and back in.
  constexpr float kReach = 0.7f;
  while (away() < kReach + 0.1f) play("stick 0 -1\nframes 1\n");
  while (away() > kReach) play("stick 0 1\nframes 1\n");
  const double back = game.engine().clock().time;
  ASSERT_LT(back - entered, 2.0) << "back before the first stay's fill would have ended";
  play("stick 0 1\nwait 0.15\nrelease\n");
  play(fmt::format("wait {}\n", 1.9 - (game.engine().clock().time - back)));
  EXPECT_EQ(game.engine().scene().loadCount(), loads) << "not yet two seconds into the new stay";
  play("wait 0.2\nframes 2\n");
  EXPECT_EQ(game.engine().scene().loadCount(), loads + 1);
}

// A door whose first child names no level template is a fault of the scene: one line, no load.
TEST(PlayDoorName, ADoorNamingNoLevelLogsOneLineAndLoadsNothing) {
  for (const char* name : {"three", "3a", "", "-1", "10", "999999999999"}) {
    SCOPED_TRACE(name);
    test::LevelFixture level;
    engine::SceneObject& door = level.engine.scene().create("LevelTrigger");
    door.transform().setPosition({15.0f, 0.0f, 5.0f});
    door.add<engine::BoxCollider>().setTrigger(true);
    door.add<engine::Canvas>(engine::CanvasSpace::World);
    level.engine.scene().create(name, &door.transform());
    auto& fill = level.engine.scene().create("Fill", &door.transform()).add<engine::Image>();
    fill.setFillAmount(0.0f);
    const auto loads = level.engine.scene().loadCount();

    level.standAt({15.0f, 0.0f, 5.0f});
    level.run(150);
    const auto& lines = level.engine.log().lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const engine::LogLine& line) { return line.text.starts_with("Play door"); }),
              1);
    EXPECT_EQ(fill.fillAmount(), 0.0f);
    EXPECT_FALSE(level.engine.scene().reloadRequested());
    EXPECT_EQ(level.engine.scene().loadCount(), loads);
    EXPECT_EQ(level.prefs.getInt(game::keys::CURRENTLEVEL), 3);
  }
}

}  // namespace
