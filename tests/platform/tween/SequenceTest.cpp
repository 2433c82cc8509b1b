/*
 * Tests how a sequence plays its members on one timeline: order, waiting, completion, killing and
 * the loss of a target. Each test builds the sequence first and then runs frames of a fixed
 * length, so a time turns into a frame number that can be compared exactly. Callbacks note the
 * frame or append to a journal, and a routine on the host shows when waiters go on.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"

using engine::Ease;
using engine::TweenAxis;
using ::testing::ElementsAre;

namespace {

class Sequences : public test::TweenTest {
 protected:
  // Can call make() here because the base fixture, with its engine, is constructed before this
  // member.
  test::RoutineHost& host = make("Host").object().add<test::RoutineHost>();
};

TEST_F(Sequences, CompletesWithItsLastEndingMemberAndAWaitingRoutineGoesOnInTheNextFrame) {
  auto& box = make("Box");
  // Frames are counted from 1, so 0 stands for "has not happened".
  std::uint64_t firstDoneIn = 0;
  std::uint64_t sequenceDoneIn = 0;
  std::uint64_t routineResumedIn = 0;
  engine::Sequence sequence = tweens.sequence();
  sequence.append(moveAxisTo(tweens, box, TweenAxis::X, 1.0f, 0.5f).onComplete([&] { firstDoneIn = frame(); }))
      .insert(0.2f, moveAxisTo(tweens, box, TweenAxis::Y, 1.0f, 1.0f))
      .onComplete([&] { sequenceDoneIn = frame(); });
  host.startRoutine(test::noteResume(sequence.completion(), engine, routineResumedIn));
  // The first member ends at 0.5 s and the inserted one at 0.2 + 1.0 = 1.2 s; the later end sets
  // the length.
  EXPECT_FLOAT_EQ(sequence.duration(), 1.2f);

  // 1.1 s: the first member completed in frame 5, but the sequence must still wait for the
  // inserted one.
  run(11, 0.1f);
  EXPECT_EQ(firstDoneIn, 5u);
  EXPECT_EQ(sequenceDoneIn, 0u);
  EXPECT_TRUE(sequence.active());
  run(1, 0.1f);
  EXPECT_EQ(sequenceDoneIn, 12u);
  EXPECT_EQ(box.position(), engine::Vec3(1.0f, 1.0f, 0.0f));
  EXPECT_EQ(routineResumedIn, 0u);
  run(1, 0.1f);
  // The sequence completes in frame 12, and the waiting routine goes on one frame later.
  EXPECT_EQ(routineResumedIn, 13u);
}

TEST_F(Sequences, LongFrameRunsAPassedMemberToItsEndBeforeLaterMembersStart) {
  auto& box = make("Box");
  std::vector<std::string> journal;
  tweens.sequence()
      .append(moveAxisTo(tweens, box, TweenAxis::X, 1.0f, 0.03f).onComplete([&] { journal.push_back("first done"); }))
      .appendCallback([&] { journal.push_back("callback"); })
      .append(moveAxisTo(tweens, box, TweenAxis::X, 2.0f, 0.03f)
                  .onStart([&] { journal.push_back("second starts at " + std::to_string(box.position().x)); })
                  .onComplete([&] { journal.push_back("second done"); }))
      .onComplete([&] { journal.push_back("sequence done"); });

  // One frame of 0.1 s covers both members of 0.03 s, so the whole sequence has to play out within
  // it, in timeline order.
  run(1, 0.1f);
  // The second member reads x as 1 when it starts, which proves that the first had already written
  // its end value.
  EXPECT_THAT(journal,
              ElementsAre("first done", "callback", "second starts at 1.000000", "second done", "sequence done"));
  EXPECT_EQ(box.position().x, 2.0f);
}

TEST_F(Sequences, MembersWaitForTheirPlaceInsteadOfRunningOnTheirOwn) {
  auto& box = make("Box");
  tweens.sequence().appendInterval(0.5f).append(moveAxisTo(tweens, box, TweenAxis::X, 1.0f, 0.5f).ease(Ease::Linear));
  run(4, 0.1f);
  EXPECT_EQ(box.position().x, 0.0f);
  run(3, 0.1f);
  // After 0.7 s the interval has used 0.5 s, leaving 0.2 s of a 0.5 s linear move: 0.4 of the way.
  EXPECT_NEAR(box.position().x, 0.4f, 1e-4f);
}

TEST_F(Sequences, EmptySequenceCompletesInItsFirstTweenPhase) {
  int completions = 0;
  engine::Sequence sequence = tweens.sequence().onComplete([&] { ++completions; });
  run(1);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(sequence.completion()->done);
}

TEST_F(Sequences, KilledSequenceStopsItsMembersAndLetsWaitersGoOn) {
  auto& box = make("Box");
  bool memberCompleted = false;
  bool sequenceCompleted = false;
  std::uint64_t routineResumedIn = 0;
  engine::Sequence sequence =
      tweens.sequence()
          .append(moveAxisTo(tweens, box, TweenAxis::X, 1.0f, 1.0f).onComplete([&] { memberCompleted = true; }))
          .onComplete([&] { sequenceCompleted = true; });
  host.startRoutine(test::noteResume(sequence.completion(), engine, routineResumedIn));
  run(10);
  sequence.kill();
  const float heldX = box.position().x;
  // Together with the first 10 frames this goes well past the member's 1 s, so a member still
  // running would have moved and completed.
  run(90);
  EXPECT_EQ(box.position().x, heldX);
  EXPECT_FALSE(memberCompleted);
  EXPECT_FALSE(sequenceCompleted);
  // Killing after frame 10 still releases the waiter, in the very next frame.
  EXPECT_EQ(routineResumedIn, 11u);
}

TEST_F(Sequences, MemberWhoseTargetIsDestroyedEndsSilentlyAndTheSequenceStillCompletes) {
  auto& doomed = make("Doomed");
  auto& box = make("Box");
  bool doomedCompleted = false;
  std::uint64_t sequenceDoneIn = 0;
  tweens.sequence()
      .append(moveAxisTo(tweens, doomed, TweenAxis::X, 1.0f, 0.5f).onComplete([&] { doomedCompleted = true; }))
      .insert(0.0f, moveAxisTo(tweens, box, TweenAxis::X, 1.0f, 1.0f))
      .onComplete([&] { sequenceDoneIn = frame(); });
  run(2, 0.1f);
  engine.scene().destroy(doomed.object());
  run(8, 0.1f);
  EXPECT_FALSE(doomedCompleted);
  // The surviving member ends at 1.0 s, which is frame 10 at 0.1 s a frame.
  EXPECT_EQ(sequenceDoneIn, 10u);
  EXPECT_EQ(box.position().x, 1.0f);
}

}  // namespace
