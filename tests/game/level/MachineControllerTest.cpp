/*
 * Drives a machine through the level fixture, one 0.02 s frame at a time, and checks the
 * character's stack, the load left in the machine and what is shown. Standing at a machine goes
 * through three phases: a second of waiting, one diamond per interval, and a stop once the load is
 * used up. The frame counts rely on standAt running a frame of its own, to which the run calls
 * after it add. Each test builds a fresh fixture, so nothing carries over.
 */
#include <gtest/gtest.h>

#include "game/level/MachineController.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using test::LevelFixture;

// Index of letter B, whose machine stands between those of A (0) and C (2), so both neighbours can
// be checked for locking.
constexpr int kB = 1;

// The fill is placed over needed, held at 1: 21 of 20 shows as 100%, not 105%. One fixture serves
// the four cases, since each writes both counters before calling SetPercent.
TEST(MachineControllerTest, SetPercentShowsTheClampedFillAsWholePercent) {
  struct Case {
    const char* name;
    int placed;
    int needed;
    float fill;
    const char* text;
  };
  const Case cases[] = {
      {"seven of twenty", 7, 20, 0.35f, "35%"},
      {"all placed", 20, 20, 1.0f, "100%"},
      {"none placed", 0, 5, 0.0f, "0%"},
      {"more than needed", 21, 20, 1.0f, "100%"},
  };
  LevelFixture level;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    level.level->fillDiamondCounter[kB] = c.placed;
    level.level->ColorCount[kB] = c.needed;
    level.machines[kB]->SetPercent(kB);
    EXPECT_FLOAT_EQ(level.machines[kB]->FillImage->fillAmount(), c.fill);
    EXPECT_EQ(level.machines[kB]->PercentageText->text(), c.text);
  }
}

TEST(MachineControllerTest, StandingInTheMachineHandsOutTheTripOneDiamondPerIntervalAfterOneSecond) {
  LevelFixture level;
  game::MachineController& machine = *level.machines[kB];
  EXPECT_EQ(machine.AlphabetText->text(), "B");
  level.setTrip(kB, 30);
  level.standAt(level.machinePosition(kB));

  // standAt has already run the frame of entry; 49 more leave the machine one frame short of
  // taking the colour.
  level.run(LevelFixture::kWaitFrames - 1);
  EXPECT_EQ(level.carried(), 0);
  EXPECT_FALSE(machine.Loading->activeSelf());
  EXPECT_TRUE(level.triggerEnabled(0));

  level.run();  // the second is over: the machine takes the colour
  EXPECT_TRUE(machine.Loading->activeSelf());
  EXPECT_EQ(machine.MachineAnim->currentState(), "MachineAnim");
  EXPECT_TRUE(level.loadingSound->isPlaying());
  for (const int other : {0, 2}) {
    EXPECT_FALSE(level.triggerEnabled(other));
    EXPECT_TRUE(level.machines[static_cast<std::size_t>(other)]->Lock->activeSelf());
    EXPECT_FALSE(level.machines[static_cast<std::size_t>(other)]->PercentageText->object().activeSelf());
  }
  EXPECT_EQ(level.tile(kB, 0).get<engine::MeshRenderer>()->material(), level.highlight);
  EXPECT_EQ(level.tile(0, 0).get<engine::MeshRenderer>()->material(), level.plain);
  EXPECT_EQ(level.player->CurrentColorAlphabet->text(), "B");

  level.run(LevelFixture::kFramesPerDiamond - 1);
  EXPECT_EQ(level.carried(), 0);
  // Frames of 0.02 s pass the 0.09 s interval on the fifth, at 0.10 s. Four were run above, so the
  // first diamond needs one more and the later ones five each.
  for (int k = 1; k <= 30; ++k) {
    level.run(k == 1 ? 1 : LevelFixture::kFramesPerDiamond);
    ASSERT_EQ(level.carried(), k);
  }
  EXPECT_EQ(machine.totalDiamondOneTime, 0);
  EXPECT_EQ(level.player->CurrentDiamondAlphabet, "B");
  EXPECT_FALSE(level.player->Maxpopup->activeSelf());

  level.run();  // the stack-full label follows one frame after the last diamond
  engine::SceneObject& label = *level.player->Maxpopup;
  EXPECT_TRUE(label.activeSelf());
  EXPECT_EQ(label.transform().parent(), &level.player->transform());
  EXPECT_FALSE(machine.loading());
  EXPECT_FALSE(machine.Loading->activeSelf());
  EXPECT_EQ(machine.MachineAnim->currentState(), "Idle");
  EXPECT_FALSE(level.loadingSound->isPlaying());

  level.run(60);
  EXPECT_EQ(level.carried(), 30);
  EXPECT_EQ(machine.totalDiamondOneTime, 0);
  EXPECT_FLOAT_EQ(level.player->currentDiamondList[0]->transform().localPosition().y, 0.0f);
  // Diamonds are stacked 0.1 apart from 0 up, so entry 29 sits at 2.9.
  EXPECT_NEAR(level.player->currentDiamondList[29]->transform().localPosition().y, 2.9f, 1e-5f);
}

TEST(MachineControllerTest, TheFrameThatFindsTheLoadUsedUpHandsOutNothingEvenWhenTheIntervalHasPassed) {
  LevelFixture level;
  // Shorter than a frame: every loading frame has waited long enough for a diamond.
  level.game->DimondMoveSpeed = 0.01f;
  level.loadTrip(kB, 4);
  level.run(20);
  // One diamond too many would show here as a stack of 5 or a load of -1.
  EXPECT_EQ(level.carried(), 4);
  EXPECT_EQ(level.machines[kB]->totalDiamondOneTime, 0);
}

TEST(MachineControllerTest, LeavingWithinTheFirstSecondHandsOutNothingAndLocksNothing) {
  LevelFixture level;
  level.standAt(level.machinePosition(kB));
  // With the entry frame this makes 49 frames, or 0.98 s; the next one already finds the character
  // away.
  level.run(LevelFixture::kWaitFrames - 2);
  level.standAt(LevelFixture::kAway);
  level.run(100);

  EXPECT_EQ(level.carried(), 0);
  EXPECT_FALSE(level.machines[kB]->loading());
  EXPECT_EQ(level.machines[kB]->totalDiamondOneTime, 30);
  for (const int other : {0, 2}) {
    EXPECT_TRUE(level.triggerEnabled(other));
    EXPECT_FALSE(level.machines[static_cast<std::size_t>(other)]->Lock->activeSelf());
  }
  EXPECT_EQ(level.tile(kB, 0).get<engine::MeshRenderer>()->material(), level.plain);
}

TEST(MachineControllerTest, LeavingMidwayKeepsTheStackAndTheCountedTime) {
  LevelFixture level;
  level.standAt(level.machinePosition(kB));
  // Ten diamonds, then two frames towards the eleventh.
  level.run(LevelFixture::kWaitFrames + 10 * LevelFixture::kFramesPerDiamond + 2);
  ASSERT_EQ(level.carried(), 10);
  level.standAt(LevelFixture::kAway);
  level.run(30);
  EXPECT_EQ(level.carried(), 10);
  EXPECT_EQ(level.machines[kB]->totalDiamondOneTime, 20);
  EXPECT_FALSE(level.loadingSound->isPlaying());

  // Back again: after the wait, the kept 0.04 s needs three more frames, not five.
  level.standAt(level.machinePosition(kB));
  // Two frames bring the kept 0.04 s to 0.08 s, still under 0.09 s; the third reaches 0.10 s and
  // hands out the eleventh.
  level.run(LevelFixture::kWaitFrames + 2);
  EXPECT_EQ(level.carried(), 10);
  level.run();
  EXPECT_EQ(level.carried(), 11);
  EXPECT_EQ(level.machines[kB]->totalDiamondOneTime, 19);
}

TEST(MachineControllerTest, EnteringWithAFullStackDoesNothing) {
  LevelFixture level;
  level.loadTrip(kB, 3);
  game::MachineController& machine = *level.machines[kB];
  // Comparing the number of played states also catches an animation that started and ended between
  // two checks, which the current state would not show.
  const std::size_t statesBefore = machine.MachineAnim->playedStates().size();

  level.standAt(level.machinePosition(kB));
  level.run(LevelFixture::kWaitFrames + 20);
  EXPECT_EQ(level.carried(), 3);
  EXPECT_FALSE(machine.loading());
  EXPECT_FALSE(machine.Loading->activeSelf());
  EXPECT_EQ(machine.MachineAnim->playedStates().size(), statesBefore);
  EXPECT_EQ(machine.BottomBase->transform().localScale(), engine::Vec3(1.0f));
}

}  // namespace
