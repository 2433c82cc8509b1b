/*
 * Plays levels of the game by script and checks the live objects, the log and the stored
 * preferences against what the player should see. Most tests share a fixture that owns one game: a
 * script walks to a machine to load beads, then over the art's tiles to place them, and the checks
 * read the state this leaves. Levels after the tutorial need their preferences written first and
 * the scene reloaded afterwards. The frame rate test builds its own games, since each needs
 * different options.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/level/PlayerController.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/physics/Collider.h"
#include "platform/storage/PreferenceStore.h"
#include "support/ScriptSteps.h"
#include "support/ScriptedGame.h"

using ::testing::HasSubstr;

namespace {

class Playthrough : public ::testing::Test {
 protected:
  // These accessors look the objects up at each call, so they stay right after startLevel reloads
  // the scene.
  game::LevelManager& level() { return *game::LevelManager::Inst; }
  game::PlayerController& player() { return *game::PlayerController::Inst; }
  game::MachineController& machine(int i) { return *level().MachineList[static_cast<std::size_t>(i)]; }
  engine::PreferenceStore& prefs() { return game.engine().services().get<engine::PreferenceStore>(); }
  bool logged(const std::string& line) { return game.engine().log().contains(line); }

  // A failed ASSERT leaves only this helper, so the calling test still runs its later lines.
  void play(const std::string& script) { ASSERT_EQ(game.run(script), 0) << game.errors(); }
  // Walks from tile to tile of the letter until its colour is complete; one walk often paints
  // several tiles, and the last one may end the level.
  void paintLetter(int letter) {
    for (int j = 0; j < level().ColorCount[static_cast<std::size_t>(letter)] && !machine(letter).Isfull; ++j) {
      // The result is kept rather than asserted at once, because the walk that completes a colour
      // may end with an error that has to be let pass.
      const int code = game.run(test::walkOverTiles(letter, j, j + 1) + "frames 1\n");
      if (machine(letter).Isfull) break;  // the win hides the joystick, which ends a walk early
      ASSERT_EQ(code, 0) << game.errors();
    }
    // Leftover beads go one a frame, so 20 frames are enough for the 8 that colour B leaves in the
    // tutorial.
    play("frames 20\n");
  }
  // Levels count from 0: number 2 loads "Level 3". Other preferences the level depends on, such as
  // the stack size, must be set before this call. The single frame lets the requested reload
  // happen before the task is accepted.
  void startLevel(int number) {
    prefs().setInt(game::keys::CURRENTLEVEL, number);
    game.engine().scene().requestReload();
    play(std::string("frames 1\n") + test::kAcceptTask);
  }

  test::ScriptedGame game;
};

TEST_F(Playthrough, TheTutorialRunsFromTheRequestThroughEveryColourToTheWin) {
  play(test::kAcceptTask);
  EXPECT_TRUE(logged("Hint Call, Target is Machine B callIndex = 1"));
  EXPECT_FALSE(machine(0).trigger()->enabled()) << "machines A and C are locked in the tutorial";

  // Machine B hands out its whole load of 30; the art needs 22 of them.
  play(test::loadAt(1, 4.5f));
  EXPECT_EQ(player().currentDiamondList.size(), 30u);
  // What the machine still has to hand out, down from 30.
  EXPECT_EQ(machine(1).totalDiamondOneTime, 0);
  EXPECT_TRUE(logged("Hint Call, Target is Art callIndex = 2"));

  paintLetter(1);
  EXPECT_TRUE(machine(1).Isfull);
  EXPECT_EQ(level().fillDiamondCounter[1], 22);
  EXPECT_TRUE(player().currentDiamondList.empty()) << "the 8 left over went into the dustbin";
  EXPECT_EQ(player().CompleteColorAlphabet->plainText(), "Color B Complete");
  EXPECT_TRUE(logged("Hint Call, Target is Dustbin callIndex = 3"));
  EXPECT_TRUE(logged("Hint Call, Target is Machine A callIndex = 4"));

  play(test::loadAt(0, 4.5f));
  paintLetter(0);
  EXPECT_TRUE(machine(0).Isfull);
  EXPECT_TRUE(logged("Hint Call, Target is Machine C callIndex = 5"));

  play(test::loadAt(2, 2.5f));
  paintLetter(2);
  EXPECT_TRUE(machine(2).Isfull);
  EXPECT_TRUE(player()._IsWin);
  // The win stores the next level's number, and 1 is the second level.
  EXPECT_EQ(prefs().getInt(game::keys::CURRENTLEVEL), 1);
  EXPECT_FALSE(prefs().hasKey(game::keys::COMPLETEALLLEVEL));

  // Long after the win hid the player, neither the last colour's popup nor the current-colour
  // panel is left over the win screens.
  EXPECT_FALSE(player().object().activeSelf());
  EXPECT_EQ(player().CompleteColorPopup->localScale(), engine::Vec3(0.0f));
  EXPECT_EQ(player().CurrentColorFillPopup->localScale(), engine::Vec3(0.0f));
}

TEST_F(Playthrough, LeavingAMachineWithinTheFirstSecondHandsOutNothing) {
  play(std::string(test::kAcceptTask) + test::loadAt(1, 0.5f) + "walkto LevelManager.Shape\nwait 2\n");
  EXPECT_TRUE(player().currentDiamondList.empty());
  EXPECT_EQ(machine(1).totalDiamondOneTime, 30);
  // The double negative passes only while machine A's lock is active.
  EXPECT_FALSE(machine(0).Lock->activeSelf() == false) << "the tutorial's locks stay as they were";
}

TEST_F(Playthrough, WalkingOutOfTheDustbinHalfwayKeepsTheRestAndLeavesRoomForTheTrip) {
  prefs().setInt(game::keys::CURRENTSTACKSIZE, 60);
  startLevel(1);
  // Loading time grows with the stack: the waits fit 1.5 s plus 0.1 s a bead, so 4.5 s for 30
  // beads and 7.5 s for 60.
  play(test::loadAt(0, 7.5f));
  ASSERT_EQ(player().currentDiamondList.size(), 60u);
  // One bead goes each frame while the character is inside; walking through takes fewer frames.
  play("walkto LevelManager.dustBin\nwalkto LevelManager.Shape\n");
  const int carried = static_cast<int>(player().currentDiamondList.size());
  EXPECT_GT(carried, 0);
  EXPECT_LT(carried, 60);
  // Beads dropped in the dustbin become available at the machine again: with a Counter of 60 and
  // 45 still carried, 15 are ready.
  EXPECT_EQ(machine(0).totalDiamondOneTime, machine(0).Counter - carried);
  EXPECT_FALSE(player().dusting());
}

TEST(PlaythroughAtAnyFrameRate, TheDustbinTakesOneBeadEachFrame) {
  for (const int fps : {60, 240, 1000}) {
    SCOPED_TRACE(testing::Message() << fps << " frames a second");
    app::AppOptions options;
    options.fps = static_cast<float>(fps);
    options.level = 1;
    test::ScriptedGame game(options);
    ASSERT_EQ(game.run(std::string(test::kAcceptTask) + test::loadAt(0, 4.5f)), 0) << game.errors();
    // A reference to the live list, so the loop below sees it shrink.
    const auto& stack = game::PlayerController::Inst->currentDiamondList;
    const int carried = static_cast<int>(stack.size());
    // With too few beads the frame count below would prove little.
    ASSERT_GE(carried, 15);

    // Each bead takes 0.01 s to fall in; one starts every frame.
    const int fallFrames = (fps + 99) / 100;
    ASSERT_EQ(game.run("call PlayerController.DustbinCall\n"), 0) << game.errors();
    int frames = 0;
    // The cap ends the loop if the stack never empties, and the check after it then fails.
    while (!stack.empty() && frames < 10 * carried) {
      ASSERT_EQ(game.run("frames 1\n"), 0) << game.errors();
      ++frames;
    }
    EXPECT_TRUE(stack.empty());
    EXPECT_GE(frames, carried);
    // fallFrames rounds 0.01 s up to whole frames: 1 at 60 fps, 3 at 240 and 10 at 1000. So 30
    // beads at 240 fps may take 30 to 33 frames.
    EXPECT_LE(frames, carried + fallFrames);
  }
}

class LaterLevel : public Playthrough {};

TEST_F(LaterLevel, MachinesLoadTheStoredStackSize) {
  prefs().setInt(game::keys::CURRENTSTACKSIZE, 10);
  startLevel(2);
  play(test::loadAt(0, 3.0f) + "dump\n");
  EXPECT_EQ(level().object().name(), "Level 3");
  EXPECT_EQ(machine(0).Counter, 10);
  EXPECT_EQ(player().currentDiamondList.size(), 10u);
  EXPECT_THAT(game.output(), HasSubstr("\"carried\": 10"));
  EXPECT_FALSE(logged("Hint Call, Target is Machine B callIndex = 1")) << "no hints after the tutorial";
}

}  // namespace
