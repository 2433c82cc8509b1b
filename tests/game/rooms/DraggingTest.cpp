/*
 * Drives the ironing step of the starting room through scripts and checks how the iron's progress
 * moves the paper texture. The fixture plays one frame before any test reaches the iron through
 * the room singleton. One test sets progress values directly, while the others win a level, wait
 * for the iron and then hold or release the finger.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rooms/Dragging.h"
#include "game/rooms/StartingRoomManager.h"
#include "platform/render/MeshRenderer.h"
#include "support/ScriptedGame.h"
#include "support/WonLevel.h"

namespace {

using game::Dragging;

class Ironing : public ::testing::Test {
 protected:
  void SetUp() override { play("frames 1\n"); }

  // A fatal assertion leaves only this helper, so the calling test carries on after a failed
  // script.
  void play(const std::string& script) { ASSERT_EQ(game.run(script), 0) << game.errors(); }
  game::StartingRoomManager& room() { return *game::StartingRoomManager::Inst; }
  Dragging& iron() { return *room()._Iron; }
  engine::Vec2 paperOffset() { return room()._paper->get<engine::MeshRenderer>()->material()->mainTextureOffset; }

  test::ScriptedGame game;
};

TEST_F(Ironing, ThePaperShowsTheFirstStageThatTheProgressReaches) {
  struct Case {
    float progress;
    engine::Vec2 offset;
  };
  constexpr engine::Vec2 kUntouched{0.9f, 0.9f};
  const Case cases[] = {
      {0.0f, kUntouched},      {0.2999f, kUntouched}, {0.3f, {0.0f, 0.5f}},
      {0.4f, {0.33f, 0.5f}},   {0.5f, {0.67f, 0.5f}}, {0.6f, {0.0f, 0.0f}},
      {0.7f, {0.3333f, 0.0f}}, {0.8f, {0.67f, 0.0f}}, {1.0000001f, {0.67f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    // Values below 0.3 leave the offset alone, so each case starts from a pair that no stage uses;
    // otherwise the previous case's offset would show through.
    room()._paper->get<engine::MeshRenderer>()->material()->mainTextureOffset = kUntouched;
    iron().SetPaperMatirials(c.progress);
    EXPECT_EQ(paperOffset(), c.offset);
  }
}

TEST_F(Ironing, HoldingDashesTwentyTimesStepsThePaperAtItsStagesAndStopsAtOne) {
  test::winLevel(game);
  play("wait 3.1\n");
  ASSERT_TRUE(iron().object().activeSelf());
  ASSERT_TRUE(iron().isTap);

  std::vector<int> stageChanges;
  int dashes = 0;
  float last = iron().Progress;
  engine::Vec2 offset = paperOffset();
  play("hold\n");
  for (int frame = 0; frame < 60 * 5 && iron().object().activeSelf(); ++frame) {
    // Playing a single frame per pass lets each change of Progress be counted separately; the loop
    // gives up after 300 frames.
    play("frames 1\n");
    if (iron().Progress == last) continue;
    last = iron().Progress;
    ++dashes;
    if (dashes == 1) {
      EXPECT_FALSE(room().IronHint->transform().child(0)->object().activeSelf()) << "the first dash hides it";
      EXPECT_TRUE(room().IronHint->activeSelf());
    }
    if (paperOffset() != offset) stageChanges.push_back(dashes);
    offset = paperOffset();
  }
  ASSERT_EQ(dashes, 20);
  EXPECT_EQ(last, 1.0000001f) << "0.05 added twenty times in single precision";
  // Six dashes of 0.05 reach 0.3, the first stage, and every two more add 0.1, up to 0.8 at dash
  // 16.
  EXPECT_EQ(stageChanges, (std::vector<int>{6, 8, 10, 12, 14, 16}));
  EXPECT_FALSE(iron().isTap);

  // Still held: no further dash starts.
  play("frames 60\n");
  EXPECT_EQ(iron().Progress, 1.0000001f);
}

TEST_F(Ironing, ADashTakesAFifthOfASecondAndAReleaseMidDashStillCounts) {
  test::winLevel(game);
  play("wait 3.1\nhold\nframes 2\nunhold\n");
  EXPECT_FALSE(iron().isTap) << "the dash is under way";
  EXPECT_EQ(iron().Progress, 0.0f);
  play("wait 0.2\n");
  EXPECT_EQ(iron().Progress, 0.05f);
  EXPECT_TRUE(iron().isTap);
  play("wait 1\n");
  EXPECT_EQ(iron().Progress, 0.05f) << "no dash without a finger down";
}

}  // namespace
