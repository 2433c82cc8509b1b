/*
 * Checks what follows when a colour is complete: its machine is marked done, the beads left over
 * go into the dustbin, and CheckWin stores the next level once no colour is open. Some tests get
 * there by play, loading a trip and walking over tiles; others set Isfull or the placed counter by
 * hand and call one method, to see that step alone. Beads thrown away return to the machine's
 * load, so the stack and totalDiamondOneTime are checked together. The last test follows the
 * tutorial's hints along the same path.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/level/PlayerController.h"
#include "game/storage/PreferenceKeys.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using test::LevelFixture;

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;

engine::Transform& dustbinLabel(const LevelFixture& level) { return *level.dustbin->find("Canvas"); }

TEST(PlayerControllerDustbinTest, CompletingAColourThrowsTheRestIntoTheDustbinOnePerFrame) {
  LevelFixture level;
  // 22 beads for B's 14 tiles leave 8 over, which take eight frames to throw.
  level.loadTrip(kB, 22);
  level.walkTiles(kB, 0, 14);  // all of B's tiles
  ASSERT_EQ(level.carried(), 8);
  // The Ref shows later whether this bead was really destroyed, not just dropped from the list.
  const engine::Ref<engine::SceneObject> firstDusted = level.player->currentDiamondList.back();
  const engine::Vec3 standing = level.player->transform().position();
  game::MachineController& machine = *level.machines[kB];

  // The every-frame step after the last bead has completed the colour and started dusting.
  EXPECT_TRUE(machine.Isfull);
  EXPECT_TRUE(machine.CompleteSigh->activeSelf());
  EXPECT_FALSE(machine.PercentageText->object().activeSelf());
  EXPECT_FALSE(machine.Lock->activeSelf());
  EXPECT_FALSE(level.triggerEnabled(kB));
  EXPECT_EQ(level.player->CompleteColorAlphabet->text(), "Color <Color=Green>B</Color> Complete");
  EXPECT_TRUE(level.player->dusting());
  EXPECT_TRUE(level.loadingSound->isPlaying());

  for (int left = 7; left >= 0; --left) {
    level.run();
    ASSERT_EQ(level.carried(), left);
  }
  EXPECT_FALSE(firstDusted);
  EXPECT_EQ(level.player->transform().position(), standing);
  EXPECT_EQ(level.level->fillDiamondCounter[kB], 14);
  EXPECT_EQ(machine.totalDiamondOneTime, machine.Counter);
  // Dusting ends one frame after the last bead has gone. B stays shut because it is complete,
  // while A is open again; A and C are unfinished, so there is no win.
  level.run();
  EXPECT_FALSE(level.player->dusting());
  EXPECT_FALSE(level.loadingSound->isPlaying());
  EXPECT_FALSE(level.triggerEnabled(kB));
  EXPECT_TRUE(level.triggerEnabled(kA));
  EXPECT_FALSE(level.player->_IsWin);

  // The popup is up from half a second to three seconds after completion.
  level.run(20);
  // 29 frames, or 0.58 s, since completion; the 150 below bring it to 3.58 s.
  EXPECT_EQ(level.player->CompleteColorPopup->localScale(), engine::Vec3(1.0f));
  level.run(150);
  EXPECT_EQ(level.player->CompleteColorPopup->localScale(), engine::Vec3(0.0f));
}

TEST(PlayerControllerDustbinTest, TheLastColoursPopupGoesWhenTheCameraLeavesAndTheCurrentColourPanelAtTheWin) {
  LevelFixture level;
  // With A and C marked by hand, B's fourteenth bead also wins the level; a trip of exactly 14
  // leaves nothing for the dustbin.
  for (const int done : {kA, kC}) {
    level.machines[done]->Isfull = true;
    level.machines[done]->FillImage->setFillAmount(1.0f);
  }
  level.loadTrip(kB, 14);
  level.walkTiles(kB, 0, 14);  // the last bead completes B, and with it the level
  ASSERT_TRUE(level.player->_IsWin);
  const engine::Transform& popup = *level.player->CompleteColorPopup;
  const engine::Transform& panel = *level.player->CurrentColorFillPopup;

  level.run(30);  // 0.6 s
  EXPECT_EQ(popup.localScale(), engine::Vec3(1.0f));
  EXPECT_EQ(panel.localScale(), engine::Vec3(0.0f));
  level.run(25);  // 1.1 s: the win sequence has hidden the player and taken the camera
  EXPECT_FALSE(level.player->object().activeSelf());
  EXPECT_EQ(popup.localScale(), engine::Vec3(0.0f)) << "nothing of play stays over the win";
  level.run(125);  // 3.6 s: its closing tween, had it been left, would have ended here
  EXPECT_EQ(popup.localScale(), engine::Vec3(0.0f));
}

TEST(PlayerControllerDustbinTest, LeavingTheDustbinHalfwayKeepsTheRestAndLeavesRoomForTheTrip) {
  LevelFixture level;
  level.loadTrip(kB, 30);
  level.standAt(level.dustbin->position());
  EXPECT_FALSE(level.player->Maxpopup->activeSelf());
  EXPECT_EQ(level.player->Maxpopup->transform().parent(), &level.player->transform());
  // The frame in standAt threw one bead and these throw 25, so 4 of 30 remain and 26 are back in
  // the load.
  level.run(25);
  EXPECT_EQ(level.carried(), 4);
  EXPECT_FLOAT_EQ(dustbinLabel(level).localScale().x, 0.025f);

  level.standAt(LevelFixture::kAway);
  level.run(30);
  EXPECT_EQ(level.carried(), 4);
  EXPECT_FALSE(level.player->dusting());
  EXPECT_EQ(level.machines[kB]->totalDiamondOneTime, 26);
  EXPECT_FLOAT_EQ(dustbinLabel(level).localScale().x, 0.02f);

  // The load of 26 goes on top of the 4 kept, filling the stack to 30 and no further.
  level.standUntilFull(kB);
  EXPECT_EQ(level.carried(), 30);
}

TEST(PlayerControllerDustbinTest, WinningStoresTheNextLevelAndShowsTheArtJustWon) {
  struct Case {
    const char* name;
    int won;
    std::optional<int> allDoneBefore;
    int next;
    bool allDone;
    int artShown;  // entry of CompletedArtList, or -1 for the picture that was there
  };
  // Levels count from 0, the tutorial, to 9. Winning 9 goes on to 1, past the tutorial, and sets
  // the all-done mark. Level n shows entry n - 1, so level 4 shows entry 3; the tutorial has no
  // entry and keeps the picture that was there, or shows entry 8 once all levels are done.
  constexpr int kLast = LevelFixture::kLevels - 1;
  const Case cases[] = {
      {"a middle level", 4, std::nullopt, 5, false, 3},
      {"the first level after the tutorial", 1, std::nullopt, 2, false, 0},
      {"the last level", kLast, std::nullopt, 1, true, kLast - 1},
      {"the tutorial", 0, std::nullopt, 1, false, -1},
      {"the tutorial after all levels", 0, 1, 1, true, kLast - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelFixture level({.storedLevel = c.won});
    if (c.allDoneBefore) level.prefs.setInt(game::keys::COMPLETEALLLEVEL, *c.allDoneBefore);
    for (auto* machine : level.machines) machine->Isfull = true;
    level.player->CheckWin();
    EXPECT_TRUE(level.player->_IsWin);
    EXPECT_EQ(level.prefs.getInt(game::keys::CURRENTLEVEL), c.next);
    EXPECT_EQ(level.prefs.getInt(game::keys::COMPLETEALLLEVEL), c.allDone ? 1 : 0);
    // Tells winning level 9 now from having finished all levels before: in the last case it stays
    // false.
    EXPECT_EQ(level.player->IsLastLevel, c.won == kLast);
    EXPECT_EQ(level.game->ArtImages->sprite(),
              c.artShown < 0 ? level.startArt : level.arts[static_cast<std::size_t>(c.artShown)]);
    EXPECT_FALSE(level.game->floatingJoystick->activeSelf());
    EXPECT_FALSE(level.game->hintTextBg->activeSelf());
  }
}

// B alone is open, which is enough to keep CheckWin from storing level 5 or hiding the joystick.
TEST(PlayerControllerDustbinTest, NoWinWhileAColourIsOpen) {
  LevelFixture level({.storedLevel = 4});
  level.machines[kA]->Isfull = true;
  level.machines[kC]->Isfull = true;
  level.player->CheckWin();
  EXPECT_FALSE(level.player->_IsWin);
  EXPECT_EQ(level.prefs.getInt(game::keys::CURRENTLEVEL), 4);
  EXPECT_TRUE(level.game->floatingJoystick->activeSelf());
}

// Marks a machine when the placed count equals the tiles needed, 2 for C, and it is not yet
// complete. Marking changes the machine alone: no popup text, no dusting, no win check. A colour
// already complete is left as it is, so its lock and percentage stay.
TEST(PlayerControllerDustbinTest, CountAndSetOnMachineMarksOnlyAFinishedOpenColour) {
  struct Case {
    const char* name;
    int placed;
    bool fullBefore;
    bool marked;
  };
  const Case cases[] = {
      {"counts differ", 1, false, false},
      {"already complete", 2, true, false},
      {"counts equal", 2, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The other colours are done, so a win check here would store the next level.
    LevelFixture level;
    level.machines[kB]->Isfull = true;
    level.machines[kA]->Isfull = true;
    game::MachineController& machine = *level.machines[kC];
    machine.Isfull = c.fullBefore;
    // Put on by hand so that marking can be seen to take it off.
    machine.Lock->setActive(true);
    level.level->fillDiamondCounter[kC] = c.placed;

    level.player->CountAndSetOnMachine(kC);
    EXPECT_EQ(machine.Isfull, c.fullBefore || c.marked);
    EXPECT_EQ(machine.CompleteSigh->activeSelf(), c.marked);
    EXPECT_EQ(machine.Lock->activeSelf(), !c.marked);
    EXPECT_EQ(machine.PercentageText->object().activeSelf(), !c.marked);
    EXPECT_EQ(level.triggerEnabled(kC), !c.marked);
    EXPECT_EQ(level.player->CompleteColorAlphabet->text(), "");
    EXPECT_FALSE(level.player->dusting());
    // In the second and third case all three colours are complete, so a stored 3 shows that no win
    // was checked.
    EXPECT_EQ(level.prefs.getInt(game::keys::CURRENTLEVEL), 3);
  }
}

// The tutorial's hints from the full stack to the third colour, read from the debug log.
TEST(PlayerControllerDustbinTest, TutorialHintsLeadFromBlackToRedToWhite) {
  // The tutorial starts with B open and A shut, then leads to A and at last to C; callIndex goes
  // from 2 to 5 along the way and tells the hints apart.
  LevelFixture level({.storedLevel = 0, .tilesPerLetter = {2, 3, 2}});
  ASSERT_TRUE(level.triggerEnabled(kB));
  ASSERT_FALSE(level.triggerEnabled(kA));

  level.loadTrip(kB, 30);
  EXPECT_TRUE(level.engine.log().contains("Hint Call, Target is Art callIndex = 2"));
  EXPECT_EQ(level.game->hintTextView->text(), "Put bead in Art");
  EXPECT_FALSE(level.machines[kA]->HintLineImg->activeSelf());
  EXPECT_FALSE(level.machines[kB]->HintLineImg->activeSelf());

  level.walkTiles(kB, 0, 3);
  EXPECT_TRUE(level.engine.log().contains("Hint Call, Target is Dustbin callIndex = 3"));
  EXPECT_EQ(level.game->hintTextView->text(), "Put extra bead in Dustbin");
  EXPECT_TRUE(level.dustbin->child(0)->object().activeSelf());

  // Three of the 30 beads went onto tiles; the other 27 take a frame each, with three frames to
  // spare.
  level.run(30);  // 27 beads into the dustbin
  EXPECT_EQ(level.carried(), 0);
  EXPECT_TRUE(level.engine.log().contains("Hint Call, Target is Machine A callIndex = 4"));
  EXPECT_EQ(level.game->hintTextView->text(), "Get Red color bead");
  EXPECT_TRUE(level.machines[kA]->HintLineImg->activeSelf());
  EXPECT_FALSE(level.dustbin->child(0)->object().activeSelf());

  level.loadTrip(kA, 30);
  level.walkTiles(kA, 0, 2);
  level.run(40);
  EXPECT_TRUE(level.machines[kA]->Isfull);
  EXPECT_TRUE(level.engine.log().contains("Hint Call, Target is Machine C callIndex = 5"));
  EXPECT_EQ(level.game->hintTextView->text(), "Get White color bead");
  EXPECT_FALSE(level.machines[kA]->HintLineImg->activeSelf());
  EXPECT_TRUE(level.machines[kC]->HintLineImg->activeSelf());
  EXPECT_TRUE(level.triggerEnabled(kC));
}

}  // namespace
