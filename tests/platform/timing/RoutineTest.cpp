/*
 * Drives coroutine routines and delayed calls by running engine frames by hand and checks the
 * frame in which each part runs. Waiter supplies the routines and notes each step with its frame
 * number, so expectations read as a timeline. The fixture has already run one frame when a test
 * body begins, so routines started there begin in frame 1. A routine runs up to its first wait as
 * soon as it is started, and it ends when the component that started it is disabled or destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "support/Recorder.h"

using test::kFrame;
using ::testing::ElementsAre;

namespace {

class Waiter : public engine::Component {
 public:
  // Shared so that a test can read it after the component is gone.
  std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
  const std::vector<std::string>& steps() const { return *journal; }

  void note(const std::string& what) { journal->push_back(what + "@" + std::to_string(clock().frame)); }

  engine::Routine waitOneSecond() {
    note("begin");
    co_await engine::waitSeconds(1.0f);
    note("end");
  }
  engine::Routine framesApart() {
    note("a");
    co_await engine::nextFrame();
    note("b");
    co_await engine::nextFrame();
    note("c");
  }
  engine::Routine physicsStepsApart() {
    note("a");
    co_await engine::nextPhysicsStep();
    note("b");
    co_await engine::nextPhysicsStep();
    note("c");
    co_await engine::nextPhysicsStep();
    note("d");
  }
  // Taken by value so that the coroutine's own frame keeps the signal alive until waitFor takes it
  // over.
  engine::Routine untilSignal(std::shared_ptr<const engine::CompletionSignal> signal) {
    co_await engine::waitFor(std::move(signal));
    note("signalled");
  }
  engine::Routine deactivateSelfThenWait() {
    object().setActive(false);
    note("still running");
    co_await engine::nextFrame();
    note("never");
  }
};

class Routines : public ::testing::Test {
 protected:
  // The engine member is declared before waiter because members are initialised in that order and
  // waiter is made in the engine's scene.
  Routines() : waiter(engine.scene().create("W").add<Waiter>()) { engine.runFrame(kFrame); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.runFrame(kFrame);
  }

  engine::Engine engine;
  Waiter& waiter;
};

TEST_F(Routines, WaitingOneSecondAtSixtyFramesPerSecondResumesSixtyFramesLater) {
  waiter.startRoutine(waiter.waitOneSecond());
  frames(59);
  EXPECT_THAT(waiter.steps(), ElementsAre("begin@1"));
  // Started in frame 1, a wait of 60 frames ends in frame 61; one frame earlier it must still be
  // pending.
  frames(1);
  EXPECT_THAT(waiter.steps(), ElementsAre("begin@1", "end@61"));
  EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(Routines, NextFrameResumesOncePerFrame) {
  waiter.startRoutine(waiter.framesApart());
  frames(3);
  EXPECT_THAT(waiter.steps(), ElementsAre("a@1", "b@2", "c@3"));
}

TEST_F(Routines, NextPhysicsStepSkipsFramesWithoutAStepAndResumesOnceAfterSeveral) {
  // Time left over carries to the next frame: 0.0167 + 0.01 passes 0.02 in frame 2 and leaves
  // 0.0067, frame 3 brings that to 0.0167 with no step, and frame 4 reaches 0.0667, which is three
  // steps but only one resume.
  waiter.startRoutine(waiter.physicsStepsApart());
  // The first frame left 1/60 s towards the 0.02 s step.
  for (const float frameTime : {0.01f, 0.01f, 0.05f, 0.001f, 0.02f}) engine.runFrame(frameTime);
  // Steps ran in frames 2, 4 (three of them) and 6.
  EXPECT_THAT(waiter.steps(), ElementsAre("a@1", "b@2", "c@4", "d@6"));
}

TEST_F(Routines, StoppingByHandleOrDisablingOrDestroyingTheOwnerEndsIt) {
  struct Case {
    const char* name;
    std::function<void(Waiter&, engine::RoutineHandle)> end;
  };
  const Case cases[] = {
      {"stop by handle", [](Waiter& w, engine::RoutineHandle h) { w.stopRoutine(h); }},
      {"disable component", [](Waiter& w, engine::RoutineHandle) { w.setEnabled(false); }},
      {"deactivate object", [](Waiter& w, engine::RoutineHandle) { w.object().setActive(false); }},
      {"destroy object", [](Waiter& w, engine::RoutineHandle) { w.scene().destroy(w.object()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine e;
    auto& w = e.scene().create("W").add<Waiter>();
    // A copy of the shared pointer keeps the notes readable after the destroy case has taken the
    // component away.
    const auto journal = w.journal;
    // Started before this engine ran a frame, hence the 0 in "begin@0".
    const auto handle = w.startRoutine(w.waitOneSecond());
    EXPECT_TRUE(e.routines().running(handle));
    e.runFrame(kFrame);
    c.end(w, handle);
    EXPECT_FALSE(e.routines().running(handle));
    // Ninety frames are well past the 60 the wait needed, so a surviving routine would have noted
    // its end.
    for (int i = 0; i < 90; ++i) e.runFrame(kFrame);
    EXPECT_THAT(*journal, ElementsAre("begin@0"));
  }
  // The waiter of the fixture saw none of it.
  EXPECT_TRUE(waiter.steps().empty());
}

TEST_F(Routines, ReEnablingDoesNotRestartAStoppedRoutine) {
  waiter.startRoutine(waiter.waitOneSecond());
  waiter.setEnabled(false);
  waiter.setEnabled(true);
  frames(120);
  EXPECT_THAT(waiter.steps(), ElementsAre("begin@1"));
}

TEST_F(Routines, ARoutineThatDeactivatesItsOwnerGoesOnToItsNextWaitAndEndsThere) {
  waiter.startRoutine(waiter.deactivateSelfThenWait());
  frames(3);
  // Deactivating the owner from inside does not cut the body short: the note after it still lands,
  // and the routine ends at its co_await.
  EXPECT_THAT(waiter.steps(), ElementsAre("still running@1"));
  EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(Routines, WaitingForASignalResumesInTheFrameAfterItIsSet) {
  auto signal = std::make_shared<engine::CompletionSignal>();
  waiter.startRoutine(waiter.untilSignal(signal));
  frames(5);
  EXPECT_TRUE(waiter.steps().empty());
  // Frames 2 to 6 have passed and the signal is set between frames, so frame 7 is the first that
  // can see it.
  signal->done = true;
  frames(1);
  EXPECT_THAT(waiter.steps(), ElementsAre("signalled@7"));
}

TEST_F(Routines, DelayedCallsRunOnceWhenDueAndCanBeCancelled) {
  int closed = 0, cancelled = 0;
  waiter.invoke("WaitClosePopup", 2.0f, [&] { ++closed; });
  waiter.invoke("Other", 1.0f, [&] { ++cancelled; });
  EXPECT_TRUE(waiter.isInvoking("WaitClosePopup"));
  waiter.cancelInvoke("Other");
  // Two seconds are 120 frames, so the call is still one frame away; the cancelled one would have
  // been due after 60.
  frames(119);
  EXPECT_EQ(closed, 0);
  frames(1);
  EXPECT_EQ(closed, 1);
  frames(200);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_FALSE(waiter.isInvoking("WaitClosePopup"));
}

TEST_F(Routines, DelayedCallOfADestroyedComponentNeverRuns) {
  int calls = 0;
  waiter.invoke("Late", 0.5f, [&] { ++calls; });
  engine.scene().destroy(waiter.object());
  frames(60);
  EXPECT_EQ(calls, 0);
}

}  // namespace
