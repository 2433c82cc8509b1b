/*
 * Checks tweens by running an exact number of frames, 1/60 s or 0.1 s long, and comparing values
 * and callbacks with hand-computed ones. Tweens are made from the test body between frames or,
 * through atFrame(), inside the every-frame phase; the tween phase comes later in the same frame,
 * so a tween made there already advances by that frame's time. The Killing tests cover early ends:
 * a kill by target or by handle, and the death of the target.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/tween/ValueTrack.h"

using engine::Ease;
using engine::TweenAxis;
using engine::TweenSpace;
using engine::Vec3;
using test::NearVec3;

namespace {

class Tweens : public test::TweenTest {};

TEST_F(Tweens, LocalMoveReachesItsExactEndAfterTheDurationAndNotBefore) {
  auto& parent = make("Parent");
  parent.setPosition({10.0f, 0.0f, 0.0f});
  auto& box = make("Box", &parent);
  std::vector<std::uint64_t> completedIn;
  moveTo(tweens, box, {1.0f, 2.0f, 3.0f}, 1.0f, TweenSpace::Local).ease(Ease::Linear).onComplete([&] {
    completedIn.push_back(frame());
  });

  run(59);
  EXPECT_THAT(box.localPosition(), NearVec3(Vec3(59.0f / 60.0f) * Vec3(1, 2, 3), 1e-4f));
  EXPECT_LT(box.localPosition().x, 1.0f);
  EXPECT_TRUE(completedIn.empty());

  run(1);
  EXPECT_EQ(box.localPosition(), Vec3(1.0f, 2.0f, 3.0f));
  // World position adds the parent's: 10 + 1 = 11 on x.
  EXPECT_THAT(box.position(), NearVec3(Vec3(11.0f, 2.0f, 3.0f), 1e-5f));
  run(10);
  EXPECT_EQ(completedIn, std::vector<std::uint64_t>{60});
}

TEST_F(Tweens, FirstAdvanceHappensInTheFrameThatMadeTheTween) {
  auto& box = make("Box");
  std::uint64_t startedIn = 0;
  atFrame(3, [&] {
    moveAxisTo(tweens, box, TweenAxis::X, 1.0f, 1.0f).ease(Ease::Linear).onStart([&] { startedIn = frame(); });
  });
  run(3);
  EXPECT_EQ(startedIn, 3u);
  EXPECT_NEAR(box.position().x, test::kTweenFrame, 1e-6f) << "the making frame's time already counts";
}

TEST_F(Tweens, ZeroLengthTweenCompletesInTheFrameThatMadeIt) {
  auto& box = make("Box");
  std::uint64_t completedIn = 0;
  atFrame(2, [&] { scaleTo(tweens, box, 2.0f, 0.0f).onComplete([&] { completedIn = frame(); }); });
  run(2);
  EXPECT_EQ(box.localScale(), Vec3(2.0f));
  EXPECT_EQ(completedIn, 2u);
}

TEST_F(Tweens, LongFrameWritesTheEndOnceAndCompletesOnce) {
  auto& owner = make("Owner").object();
  float value = 0.0f;
  std::vector<float> written;
  int completions = 0;
  engine::tweenValue(
      tweens, &value, owner.lifeToken(), [&] { return value; },
      [&](float v) {
        value = v;
        written.push_back(v);
      },
      0.7f, 0.05f)
      .onComplete([&] { ++completions; });

  // The first 0.1 s frame overshoots the 0.05 s tween, so it lands straight on 0.7 with no value
  // between or beyond; the next three frames must write nothing.
  run(1, 0.1f);
  run(3, 0.1f);
  EXPECT_EQ(written, std::vector<float>{0.7f});
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, DelayedTweenReadsItsStartValueWhenTheDelayIsOver) {
  auto& box = make("Box");
  moveAxisTo(tweens, box, TweenAxis::X, 10.0f, 1.0f).ease(Ease::Linear).delay(0.5f);
  run(3, 0.1f);
  EXPECT_EQ(box.position().x, 0.0f);
  // At 0.3 s the 0.5 s delay is still running, so this position becomes the start: after 1.0 s the
  // tween is half done at 4 + (10 - 4) * 0.5 = 7. A start read when the tween was made would give
  // 5.
  box.setPosition({4.0f, 0.0f, 0.0f});
  run(7, 0.1f);  // 0.5 s into the tween itself
  EXPECT_NEAR(box.position().x, 7.0f, 1e-4f);
  run(5, 0.1f);
  EXPECT_EQ(box.position().x, 10.0f);
}

TEST_F(Tweens, CurveIsOutQuadWhenNoneIsNamed) {
  auto& owner = make("Owner").object();
  engine::Vec2 value{0.0f, 0.0f};
  engine::tweenValue(
      tweens, &value, owner.lifeToken(), [&] { return value; }, [&](engine::Vec2 v) { value = v; },
      engine::Vec2{1.0f, 2.0f}, 1.0f);
  run(5, 0.1f);
  // Out-quad is 1 - (1 - t)^2, which at t = 0.5 gives 0.75 where a linear curve gives 0.5; y is
  // that share of its own end, 0.75 * 2 = 1.5.
  EXPECT_NEAR(value.x, 0.75f, 1e-5f);
  EXPECT_NEAR(value.y, 1.5f, 1e-5f);
}

TEST_F(Tweens, StepsMayStopAndRestartTweensOfTheirOwnTarget) {
  auto& box = make("Box");
  bool riseCompleted = false;
  int stoppedByStep = -1;
  moveAxisTo(tweens, box, TweenAxis::Y, 1.0f, 1.0f).onComplete([&] { riseCompleted = true; });
  moveAxisTo(tweens, box, TweenAxis::X, 1.0f, 0.1f).onComplete([&] {
    // Removes and adds tweens while the runner is in the middle of its pass, which the pass has to
    // survive. Only the y move is counted: the x move, whose completion this is, no longer is.
    stoppedByStep = tweens.kill(box);
    moveAxisTo(tweens, box, TweenAxis::Z, 1.0f, 1.0f).ease(Ease::Linear);
  });

  run(6);  // the x move completes in this frame
  EXPECT_EQ(stoppedByStep, 1);
  EXPECT_NEAR(box.position().z, test::kTweenFrame, 1e-6f) << "made in the tween phase, advanced in the same pass";
  const float heldY = box.position().y;
  run(90);
  EXPECT_EQ(box.position(), Vec3(1.0f, heldY, 1.0f));
  EXPECT_FALSE(riseCompleted);
}

class Killing : public test::TweenTest {};

TEST_F(Killing, KillStopsATargetsTweensWhereTheyStandWithoutCompleting) {
  auto& box = make("Box");
  auto& other = make("Other");
  bool completed = false;
  engine::Tween move = moveTo(tweens, box, {1.0f, 1.0f, 1.0f}, 1.0f).onComplete([&] { completed = true; });
  scaleTo(tweens, box, 3.0f, 1.0f);
  moveTo(tweens, other, {2.0f, 0.0f, 0.0f}, 1.0f);
  run(30);

  // The two are the move and the scale; the tween on the other box is not counted and runs on to
  // its end.
  EXPECT_EQ(tweens.kill(box.object()), 2);
  const Vec3 heldAt = box.position();
  const Vec3 heldScale = box.localScale();
  run(60);
  EXPECT_EQ(box.position(), heldAt);
  EXPECT_EQ(box.localScale(), heldScale);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(move.active());
  EXPECT_TRUE(move.completion()->done) << "a routine waiting on a stopped tween goes on";
  EXPECT_EQ(other.position(), Vec3(2.0f, 0.0f, 0.0f));
}

TEST_F(Killing, KillByHandleCanCompleteAtOnce) {
  auto& box = make("Box");
  int completions = 0;
  engine::Tween move = moveTo(tweens, box, {1.0f, 1.0f, 1.0f}, 1.0f).onComplete([&] { ++completions; });
  run(10);
  // With true the tween jumps to its end value and calls onComplete inside this call, before
  // another frame runs.
  move.kill(true);
  EXPECT_EQ(box.position(), Vec3(1.0f));
  EXPECT_EQ(completions, 1);
  run(60);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(move.active());
}

TEST_F(Killing, DestroyedTargetEndsItsTweenSilently) {
  auto& box = make("Box");
  bool completed = false;
  engine::Tween move = moveTo(tweens, box, {1.0f, 1.0f, 1.0f}, 1.0f).onComplete([&] { completed = true; });
  run(10);
  engine.scene().destroy(box.object());
  // Long enough to finish a tween that was a sixth of the way when its target went, so a missed
  // ending would show as a completion.
  run(90);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(move.active());
  EXPECT_TRUE(move.completion()->done);
}

TEST_F(Killing, TargetDestroyedByItsTweensStartStepIsNotWrittenAgain) {
  auto& owner = make("Owner").object();
  int writes = 0;
  bool completed = false;
  // A zero-length tween would write and complete in this same first advance, so the target's life
  // has to be checked again between onStart and the setter.
  engine::tweenValue(
      tweens, &owner, owner.lifeToken(), [] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 0.0f)
      .onStart([&] { engine.scene().destroy(owner); })
      .onComplete([&] { completed = true; });
  run(2);
  EXPECT_EQ(writes, 0);
  EXPECT_FALSE(completed);
}

TEST_F(Tweens, LoopingTweensPlayOnWithoutCompletingUntilStopped) {
  struct Case {
    engine::LoopMode mode;
    float at1_25s;  // x after 1.25 plays of a 1 s linear move from 0 to 1
    float at2_5s;
  };
  for (const Case c : {Case{engine::LoopMode::Yoyo, 0.75f, 0.5f}, Case{engine::LoopMode::Restart, 0.25f, 0.5f}}) {
    auto& box = make("Box");
    int completions = 0;
    engine::Tween tween =
        moveAxisTo(tweens, box, TweenAxis::X, 1.0f, 1.0f).ease(Ease::Linear).loop(c.mode).onComplete([&] {
          ++completions;
        });
    // 75 frames are 1.25 plays. Yoyo is then a quarter of the way back, 1 - 0.25 = 0.75, while
    // Restart is a quarter into a new play. At 2.5 plays both are half way through a forward play,
    // so only the first reading tells them apart.
    run(75);
    EXPECT_NEAR(box.position().x, c.at1_25s, 1e-3f);
    run(75);
    EXPECT_NEAR(box.position().x, c.at2_5s, 1e-3f);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(tween.active());
    tween.kill();
    const float stoppedAt = box.position().x;
    run(30);
    EXPECT_EQ(box.position().x, stoppedAt);
    EXPECT_EQ(completions, 0);
  }
}

}  // namespace
