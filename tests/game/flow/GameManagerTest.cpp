/*
 * Checks what GameManager sets up when a game starts and when TapToStart begins play: the stored
 * defaults, the level cloned and its name, the labels, the machines' loads and the picture in the
 * top bar. Start-up takes its choices from the stored preferences, so a test either sets them
 * before the scene loads or reloads the scene afterwards. Most tests use the whole scripted game;
 * two build a small scene on a bare engine because they need templates or sprites of their own.
 * Stored levels count from 0 and level names from 1, so stored level 2 is "Level 3".
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/Tunables.h"
#include "game/flow/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/level/PlayerController.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/physics/Collider.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/Recorder.h"
#include "support/ScriptedGame.h"

namespace {

using game::GameManager;
namespace keys = game::keys;

TEST(GameManagerStartUp, FirstLaunchWritesEveryDefaultAndClonesTheTutorialAsLevelOne) {
  test::ScriptedGame game;
  auto& prefs = game.engine().services().get<engine::PreferenceStore>();
  EXPECT_EQ(prefs.getInt(keys::TOTALMONEY), game::tunables::kStartingMoney);
  EXPECT_EQ(prefs.getInt(keys::CURRENTLEVEL), 0);
  EXPECT_EQ(prefs.getInt(keys::CURRENTSTACKSIZE), game::tunables::kStartingStackSize);
  EXPECT_EQ(prefs.getInt(keys::CURRENTSTACKPRIIZE), game::tunables::kStartingStackPrice);
  EXPECT_EQ(prefs.getFloat(keys::CURRENTSPEED), static_cast<float>(game::tunables::kStartingSpeed));
  // Reading the key as an integer gives back the fallback of -1, so code that reads the speed with
  // getInt would miss the stored value.
  EXPECT_EQ(prefs.getInt(keys::CURRENTSPEED, -1), -1) << "the speed is stored as a float";
  EXPECT_EQ(prefs.getInt(keys::CURRENTSPEEDPRIIZE), game::tunables::kStartingSpeedPrice);
  EXPECT_EQ(prefs.getFloat(keys::CURRENTPLAYERCOLLIDERSIZE), game::tunables::kStartingPlayerRadius);
  EXPECT_EQ(prefs.getInt(keys::SOUND), 1);
  EXPECT_EQ(prefs.getInt(keys::VIBRATION), 1);
  // This flag is not among the defaults. It is checked by its key, because a value read back could
  // be just a fallback.
  EXPECT_FALSE(prefs.hasKey(keys::COMPLETEALLLEVEL));

  auto& manager = *GameManager::Inst;
  EXPECT_EQ(manager.Level->name(), "Level 1");
  EXPECT_EQ(manager.CurrentLevelText->plainText(), "Level 1");
  EXPECT_EQ(manager.Level->transform().position(), GameManager::kLevelPosition);
  EXPECT_FALSE(manager.floatingJoystick->activeSelf());
  EXPECT_FLOAT_EQ(game::PlayerController::Inst->rediusOfPlayerCollider, game::tunables::kStartingPlayerRadius);
}

TEST(GameManagerStartUp, StoredValuesAreKeptAndTheStoredLevelAndRadiusAreUsed) {
  test::ScriptedGame game;
  auto& prefs = game.engine().services().get<engine::PreferenceStore>();
  prefs.setInt(keys::CURRENTLEVEL, 2);
  prefs.setInt(keys::TOTALMONEY, 77);
  prefs.setFloat(keys::CURRENTPLAYERCOLLIDERSIZE, 0.45f);
  prefs.setFloat(keys::CURRENTSPEED, 5.5f);
  // The game has already started with the defaults, so the scene is reloaded to make start-up run
  // again on the values set above.
  game.engine().scene().requestReload();
  game.engine().runFrame(test::kFrame);
  ASSERT_EQ(game.run("frames 1\n"), 0);

  // Inst is read after the reload, so that the checks look at the manager of the new scene.
  auto& manager = *GameManager::Inst;
  EXPECT_EQ(manager.Level->name(), "Level 3");
  EXPECT_EQ(prefs.getInt(keys::TOTALMONEY), 77);
  EXPECT_EQ(manager.totalCoinText->plainText(), "77");
  // This label shows the stored speed as it is, unlike the stack label below, which is one step of
  // 10 ahead.
  EXPECT_EQ(manager.SpeedSize->plainText(), "5.5");
  EXPECT_EQ(manager.StackSize->plainText(), std::to_string(game::tunables::kStartingStackSize + 10))
      << "the first frame shows the size after the next upgrade";
  EXPECT_FLOAT_EQ(game::PlayerController::Inst->rediusOfPlayerCollider, 0.45f);
}

TEST(GameManagerStartUp, AStoredLevelThatNamesNoTemplateFallsBackToLevelOneWithALogLine) {
  app::AppOptions options;
  options.level = 99;
  test::ScriptedGame game(options);
  // The log line's "level 1" is the stored number, counted from 0, and therefore the object is
  // named "Level 2". The stored 99 is overwritten too, so the next start does not meet it again.
  EXPECT_EQ(GameManager::Inst->Level->name(), "Level 2");
  EXPECT_EQ(game.engine().services().get<engine::PreferenceStore>().getInt(keys::CURRENTLEVEL), 1);
  EXPECT_TRUE(game.engine().log().contains("Stored level 99 names no level template; playing level 1"));
}

TEST(GameManagerTapToStart, TheTutorialLeavesOnlyMachineBOpenWithALoadOfThirty) {
  test::ScriptedGame game;
  ASSERT_EQ(game.run("frames 1\ncall GameManager.TapToStart\nframes 1\n"), 0);
  auto& machines = game::LevelManager::Inst->MachineList;
  EXPECT_TRUE(GameManager::Inst->isHint);
  EXPECT_TRUE(GameManager::Inst->hintArrow->activeSelf());
  EXPECT_TRUE(GameManager::Inst->floatingJoystick->activeSelf());
  EXPECT_EQ(GameManager::Inst->hintTextView->plainText(), "Get Black color bead");
  // One load for each machine in list order. Entry 1 is the open machine: its trigger is on and
  // its lock hidden, and the other two are the reverse.
  const int loads[] = {30, 30, 10};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(machines[i]->totalDiamondOneTime, loads[i]);
    EXPECT_EQ(machines[i]->Counter, loads[i]);
    EXPECT_EQ(machines[i]->trigger()->enabled(), i == 1);
    EXPECT_EQ(machines[i]->Lock->activeSelf(), i != 1);
  }
}

TEST(GameManagerTapToStart, ALaterLevelKeepsTheStoredStackSizeAndShowsNoHint) {
  app::AppOptions options;
  options.level = 3;
  test::ScriptedGame game(options);
  ASSERT_EQ(game.run("frames 1\ncall GameManager.TapToStart\nframes 1\n"), 0);
  EXPECT_FALSE(GameManager::Inst->isHint);
  EXPECT_FALSE(GameManager::Inst->hintArrow->activeSelf());
  for (auto& machine : game::LevelManager::Inst->MachineList) {
    // The machines take the stored stack size here, not the tutorial's loads of 30, 30 and 10.
    EXPECT_EQ(machine->Counter, game::tunables::kStartingStackSize);
    EXPECT_TRUE(machine->trigger()->enabled());
  }
  // The log is searched as well, because an arrow that was shown and hidden again would pass the
  // check above.
  EXPECT_FALSE(game.engine().log().contains("Hint Call, Target is Machine B callIndex = 1"));
}

// A scene of its own: two template lists, to see which one the start-up clones from.
TEST(GameManagerStartUp, TheTestLevelListReplacesTheLevelListWhenAsked) {
  engine::Engine engine;
  // Stored level 1 selects entry 1 of the list in use, and both lists have one.
  engine.services().get<engine::PreferenceStore>().setInt(keys::CURRENTLEVEL, 1);
  const auto named = [](const char* name) { return engine::Template(name, [](engine::SceneObject&) {}); };
  engine.loadScene([&](engine::Scene& scene) {
    auto& manager = scene.create("GameManager").add<GameManager>();
    manager.LevelList = {named("Real 0"), named("Real 1")};
    manager.TESTLevelList = {named("Test 0"), named("Test 1")};
    manager.TESTLevel = true;
  });
  ASSERT_NE(engine.scene().find("Level 2"), nullptr);
  EXPECT_EQ(GameManager::Inst->Level->name(), "Level 2");
  EXPECT_EQ(engine.scene().find("Real 1"), nullptr);
}

// The top bar shows the art finished last, as the stored progress tells it, and nothing before the
// first level is won.
TEST(GameManagerFirstFrame, TheTopBarShowsTheArtFinishedLastAndNothingBeforeOne) {
  // Without the flag the entry shown is the stored level minus 2: at level 4 the art finished last
  // is that of level 3, entry 2. Levels 0 and 1 give no entry, so the picture is hidden. With the
  // flag set, 5 still gives 3, but 1 wraps round to 8, the last of the nine arts.
  struct Case {
    const char* name;
    int storedLevel;
    int allDone;
    int shown;  // entry of the completed arts, or -1: the picture is hidden
  };
  const Case cases[] = {{"the tutorial", 0, 0, -1},
                        {"the first level", 1, 0, -1},
                        {"level 4", 4, 0, 2},
                        {"the last level", 9, 0, 7},
                        {"level 1 again after the last", 1, 1, 8},
                        {"level 5 again after the last", 5, 1, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine for each case keeps the preferences and the scene of one case out of the next.
    engine::Engine engine;
    auto& prefs = engine.services().get<engine::PreferenceStore>();
    prefs.setInt(keys::CURRENTLEVEL, c.storedLevel);
    prefs.setInt(keys::COMPLETEALLLEVEL, c.allDone);
    std::vector<engine::SpriteHandle> art;
    for (int i = 0; i < 9; ++i) art.push_back(engine::Sprite::create("art" + std::to_string(i), nullptr));
    engine.loadScene([&](engine::Scene& scene) {
      // The player is created first because the manager is given a reference to it below.
      auto& player = scene.create("Player").add<game::PlayerController>();
      player.Lastlevel = 10;
      auto& manager = scene.create("GameManager").add<GameManager>();
      manager.PlayerC = player;
      manager.CompletedArtList = art;
      // The templates may all be the same empty one: a stored level only has to find an entry at
      // its index, and 9 is the highest used.
      manager.LevelList.assign(10, engine::Template("Empty", [](engine::SceneObject&) {}));
      manager.ArtImages = scene.create("ArtImage").add<engine::Image>();
    });
    engine.runFrame(test::kFrame);
    const engine::Image& picture = *GameManager::Inst->ArtImages;
    EXPECT_EQ(picture.object().activeSelf(), c.shown >= 0);
    // The guard also keeps -1 from being turned into a huge index into the arts.
    if (c.shown >= 0) {
      EXPECT_EQ(picture.sprite(), art[static_cast<std::size_t>(c.shown)]);
    }
  }
}

}  // namespace
