/*
 * Drives a real engine frame by frame and checks the order in which components are created,
 * enabled, started, updated, disabled and destroyed. Recorder components write entries such as
 * "a:frame@2" (name, step, frame number) into a journal, and each test compares the entries with
 * an exact list. Steps caused by a direct call carry the number of the last frame run, so 0 means
 * before the first one. Most expectations therefore depend on where take() empties the journal
 * between calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "support/Recorder.h"

using test::kFrame;
using test::Recorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class SceneLifecycle : public ::testing::Test {
 protected:
  // Must stay above scene, which is bound from it: members are initialised in the order of their
  // declaration.
  engine::Engine engine;
  engine::Scene& scene = engine.scene();
  std::vector<std::string> journal;

  // Hands over the entries and leaves the journal empty, so the next check sees only what happened
  // since.
  std::vector<std::string> take() { return std::exchange(journal, {}); }
};

// Reads a sibling's field at creation, which only works if the whole tree exists by then.
class ReadsChildAtCreation : public engine::Component {
 public:
  void onCreate() override { childFound = transform().find("Child") != nullptr; }
  bool childFound = false;
};

TEST_F(SceneLifecycle, CloneRunsCreationOfEveryObjectBeforeReturning) {
  const engine::Template level("Level", [&](engine::SceneObject& root) {
    // Added before the child exists. If creation ran as soon as a component was added,
    // find("Child") would return null here; the steps have to wait until the builder has returned.
    root.add<ReadsChildAtCreation>();
    root.add<Recorder>(journal, "root");
    auto& child = scene.create("Child", &root.transform());
    child.add<Recorder>(journal, "child");
  });
  auto& clone = scene.instantiate(level);

  EXPECT_TRUE(clone.get<ReadsChildAtCreation>()->childFound);
  // Create and enable run as a pair for one object before the next object gets its turn, parent
  // before child.
  EXPECT_THAT(take(), ElementsAre("root:create@0", "root:enable@0", "child:create@0", "child:enable@0"));
  EXPECT_EQ(clone.name(), "Level");
}

TEST_F(SceneLifecycle, CreationInsideACreationStepFinishesBeforeTheOuterStepGoesOn) {
  const engine::Template inner("Inner", [&](engine::SceneObject& root) { root.add<Recorder>(journal, "inner"); });
  struct Cloner : engine::Component {
    engine::Template what;
    std::vector<std::string>* journal = nullptr;
    void onCreate() override {
      scene().instantiate(what);
      journal->push_back("outer:after-clone");
    }
  };
  // build() holds back the creation steps until its callback returns, so the fields of the cloner
  // are filled in by then. Adding the component outside build() would run onCreate at once, with
  // journal still null.
  scene.build([&] {
    auto& cloner = scene.create("Manager").add<Cloner>();
    cloner.what = inner;
    cloner.journal = &journal;
  });
  EXPECT_THAT(take(), ElementsAre("inner:create@0", "inner:enable@0", "outer:after-clone"));
}

TEST_F(SceneLifecycle, FirstFrameRunsBeforeFirstEveryFrameStepAndObjectsMadeMidFrameWaitForTheNextFrame) {
  struct Spawner : engine::Component {
    std::vector<std::string>* journal = nullptr;
    void onFrame() override {
      // The test on the frame number keeps it to a single spawn; without it each later frame would
      // add another "Late".
      if (clock().frame == 1) scene().create("Late").add<Recorder>(*journal, "late");
    }
  };
  scene.build([&] {
    scene.create("A").add<Recorder>(journal, "a");
    scene.create("S").add<Spawner>().journal = &journal;
  });
  take();
  engine.runFrame(kFrame);
  engine.runFrame(kFrame);
  // "late" is created and enabled at once in frame 1 but gets neither a frame nor a late step
  // there. In frame 2 its first step comes before "a:frame", because the first-frame phase
  // finishes for all objects before the every-frame phase begins.
  EXPECT_THAT(take(), ElementsAre("a:first@1", "a:frame@1", "late:create@1", "late:enable@1", "a:late@1",
                                  "late:first@2", "a:frame@2", "late:frame@2", "a:late@2", "late:late@2"))
      << "first frames of new objects run in the first-frame phase of the next frame";
}

TEST_F(SceneLifecycle, PhasesRunInObjectCreationOrderNotComponentAddOrder) {
  auto& first = scene.create("First");
  auto& second = scene.create("Second");
  // The second object gets its component first, so an order based on adding components would put
  // "second" ahead in the list below.
  second.add<Recorder>(journal, "second");
  first.add<Recorder>(journal, "first");
  engine.runFrame(kFrame);
  take();
  engine.runFrame(kFrame);
  EXPECT_THAT(take(), ElementsAre("first:frame@2", "second:frame@2", "first:late@2", "second:late@2"));
}

TEST_F(SceneLifecycle, DeactivatingAParentDisablesChildrenAndReactivatingRunsFirstFrameOnlyOnce) {
  auto& parent = scene.create("Parent");
  auto& child = scene.create("Child", &parent.transform());
  child.add<Recorder>(journal, "child");
  engine.runFrame(kFrame);
  take();

  parent.setActive(false);
  // The child's own flag stays true while the parent's flag switches it off. This is how the child
  // comes back by itself when the parent is activated again.
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  engine.runFrame(kFrame);
  parent.setActive(true);
  engine.runFrame(kFrame);
  // Both switches act inside setActive, hence disable@1 before frame 2 runs and enable@2 after it.
  // Frame 2 leaves no entry of its own, and frame 3 has no first step because that already ran in
  // frame 1.
  EXPECT_THAT(take(), ElementsAre("child:disable@1", "child:enable@2", "child:frame@3", "child:late@3"));
}

TEST_F(SceneLifecycle, ComponentCreatedInactiveGetsItsFirstFrameWhenActivated) {
  auto& panel = scene.create("Panel");
  panel.setActive(false);
  panel.add<Recorder>(journal, "panel");
  engine.runFrame(kFrame);
  // An inactive object still gets its create step; enable and first wait for activation.
  EXPECT_THAT(take(), ElementsAre("panel:create@0"));
  panel.setActive(true);
  engine.runFrame(kFrame);
  EXPECT_THAT(take(), ElementsAre("panel:enable@1", "panel:first@2", "panel:frame@2", "panel:late@2"));
}

TEST_F(SceneLifecycle, DestroyIsDeferredButHandlesSeeItAtOnce) {
  auto& parent = scene.create("Parent");
  auto& child = scene.create("Child", &parent.transform());
  auto& recorder = child.add<Recorder>(journal, "child");
  engine::Ref<engine::SceneObject> parentRef(parent);
  engine::Ref<Recorder> recorderRef(recorder);
  engine.runFrame(kFrame);
  take();

  // Destroying the parent takes the child with it. The child's disable step runs within this call,
  // still numbered 1, while its destroy step waits for the end of frame 2. No frame or late step
  // runs in between.
  scene.destroy(parent);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(recorderRef);
  EXPECT_EQ(scene.find("Parent"), nullptr);
  EXPECT_EQ(scene.objectCount(), 2u) << "memory is released at the end of the frame";
  engine.runFrame(kFrame);
  EXPECT_EQ(scene.objectCount(), 0u);
  EXPECT_THAT(take(), ElementsAre("child:disable@1", "child:destroy@2"));
}

TEST_F(SceneLifecycle, DestroyedComponentIsNoLongerFoundAndTheObjectLivesOn) {
  auto& tile = scene.create("A");
  tile.add<Recorder>(journal, "tile");
  engine.runFrame(kFrame);
  // Destroys the component alone. get() stops finding it at once, and the component list is
  // checked after the frame that releases it.
  scene.destroy(*tile.get<Recorder>());
  EXPECT_EQ(tile.get<Recorder>(), nullptr);
  engine.runFrame(kFrame);
  EXPECT_TRUE(tile.components().empty());
  EXPECT_EQ(scene.find("A"), &tile);
}

TEST_F(SceneLifecycle, DestroyingFromInsideAnEveryFrameStepSkipsTheVictimInTheSameFrame) {
  struct Killer : engine::Component {
    engine::Ref<engine::SceneObject> victim;
    void onFrame() override {
      // The handle turns false once its object is destroyed, so the test must come before the
      // dereference on each frame.
      if (victim) scene().destroy(*victim);
    }
  };
  // The killer has to be created before the victim: phases follow the order of object creation, so
  // its frame step comes first and can still stop the victim's.
  auto& killer = scene.create("Killer").add<Killer>();
  auto& victim = scene.create("Victim");
  victim.add<Recorder>(journal, "victim");
  killer.victim = victim;
  take();
  engine.runFrame(kFrame);
  // The victim has its first step, as that phase is over before the killer acts, but neither frame
  // nor late. Its memory goes at the end of this same frame.
  EXPECT_THAT(take(), ElementsAre("victim:first@1", "victim:disable@1", "victim:destroy@1"));
}

TEST_F(SceneLifecycle, ReloadKeepsSurvivorsAndRebuildsTheRest) {
  int builds = 0;
  // The builder runs right away and is kept for later reloads. Counting the builds gives each
  // generation its own name in the journal, "built1" and then "built2".
  engine.loadScene([&](engine::Scene& s) {
    ++builds;
    s.create("Built").add<Recorder>(journal, "built" + std::to_string(builds));
  });
  auto& survivor = scene.create("Sound");
  survivor.keepAcrossReloads();
  engine::Ref<engine::SceneObject> survivorRef(survivor);
  engine::Ref<engine::SceneObject> builtRef(scene.find("Built"));
  engine.runFrame(kFrame);
  take();

  scene.requestReload();
  EXPECT_TRUE(builtRef) << "the reload waits for the end of the frame";
  engine.runFrame(kFrame);
  EXPECT_FALSE(builtRef);
  EXPECT_TRUE(survivorRef);
  EXPECT_EQ(builds, 2);
  ASSERT_NE(scene.find("Built"), nullptr);
  // One survivor and one rebuilt object: the old "Built" is gone and the builder has not doubled
  // anything.
  EXPECT_EQ(scene.roots().size(), 2u);
  // The old scene finishes frame 2 in full, then is torn down before the new one is built, so the
  // two never overlap. The new object is created in frame 2 as well, and its first step would come
  // in frame 3.
  EXPECT_THAT(take(), ElementsAre("built1:frame@2", "built1:late@2", "built1:disable@2", "built1:destroy@2",
                                  "built2:create@2", "built2:enable@2"));
}

TEST_F(SceneLifecycle, ApplicationPauseReachesStartedComponentsAtTheStartOfTheNextFrame) {
  scene.create("Saver").add<Recorder>(journal, "saver");
  engine.runFrame(kFrame);
  take();
  // Only queues the notice. It is delivered inside the next runFrame, ahead of the other steps of
  // that frame.
  engine.postApplicationPause(true);
  EXPECT_THAT(journal, IsEmpty());
  engine.runFrame(kFrame);
  EXPECT_EQ(take().front(), "saver:pause@2");
}

TEST_F(SceneLifecycle, PhysicsStepsFollowAFixedStepAccumulator) {
  struct Counter : engine::Component {
    int steps = 0;
    float seenDelta = 0.0f;
    void onPhysicsStep() override {
      ++steps;
      seenDelta = clock().deltaTime;
    }
  };
  auto& counter = scene.create("C").add<Counter>();
  engine.runFrame(kFrame);  // first frames only; the component joins the phases here
  counter.steps = 0;
  // Six frames last 0.1 s and hold five steps of 0.02 s, so sixty frames hold fifty. A frame is
  // shorter than a step, so the remainder must carry over from frame to frame and some frames run
  // no step.
  for (int i = 0; i < 60; ++i) engine.runFrame(kFrame);
  EXPECT_EQ(counter.steps, 50) << "one second holds fifty 0.02 s steps";
  // During a physics step the clock reports the step length, and afterwards it is back at the
  // frame length.
  EXPECT_FLOAT_EQ(counter.seenDelta, 0.02f);
  EXPECT_FLOAT_EQ(engine.clock().deltaTime, kFrame);
}

TEST_F(SceneLifecycle, SetParentKeepsWorldPlacementOrLocalValues) {
  auto& a = scene.create("A");
  a.transform().setPosition({10, 0, 0});
  a.transform().setEulerAngles({0, 90, 0});
  auto& b = scene.create("B");
  b.transform().setPosition({10, 0, 1});

  // With true the world placement is kept and the local one is worked out anew. A is turned by 90
  // degrees, so its right axis points to world -Z; B lies 1 towards +Z from A, which is -1 along
  // that axis, or local (-1, 0, 0).
  b.transform().setParent(&a.transform(), true);
  EXPECT_NEAR(glm::distance(b.transform().position(), engine::Vec3(10, 0, 1)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(b.transform().localPosition(), engine::Vec3(-1, 0, 0)), 0.0f, 1e-5f);

  // With false the local numbers stay: B sits at world (-1, 0, 0) while it has no parent, and
  // returns to (10, 0, 1) under A.
  b.transform().setParent(nullptr, false);
  b.transform().setParent(&a.transform(), false);
  EXPECT_NEAR(glm::distance(b.transform().position(), engine::Vec3(10, 0, 1)), 0.0f, 1e-5f)
      << "the local values are kept, so the old placement comes back under the same parent";
  EXPECT_EQ(a.transform().child(0), &b.transform());
  EXPECT_EQ(a.transform().find("B"), &b.transform());
  EXPECT_EQ(scene.find("A/B"), &b);
}

TEST_F(SceneLifecycle, KeepAcrossReloadsMovesAChildToTheRoot) {
  auto& parent = scene.create("Parent");
  auto& child = scene.create("Child", &parent.transform());
  child.transform().setLocalPosition({1, 2, 3});
  // A child would be destroyed together with its parent in the reload, so keeping it has to detach
  // it first.
  child.keepAcrossReloads();
  EXPECT_EQ(child.transform().parent(), nullptr);
  EXPECT_EQ(child.transform().position(), engine::Vec3(1, 2, 3));
  scene.requestReload();
  engine.runFrame(kFrame);
  EXPECT_EQ(scene.find("Child"), &child);
  EXPECT_EQ(scene.find("Parent"), nullptr);
}

}  // namespace

namespace {

TEST(SceneLifecycleDestroy, AComponentMadeAndDestroyedInOneFrameNeverRunsItsFirstFrame) {
  engine::Engine engine;
  std::vector<std::string> journal;
  struct MakesAndDestroys : engine::Component {
    std::vector<std::string>* journal = nullptr;
    void onFrame() override {
      if (clock().frame != 2) return;
      auto& doomed = scene().create("Doomed");
      doomed.add<Recorder>(*journal, "doomed");
      // Create and enable have already run by now, so the object still gets the matching disable
      // and destroy steps, but never first, frame or late.
      scene().destroy(doomed);
    }
  };
  engine.scene().create("Maker").add<MakesAndDestroys>().journal = &journal;
  // Frame 2 makes it and frees it at its end; frame 3's first-frame phase must not touch it.
  for (int i = 0; i < 3; ++i) engine.runFrame(test::kFrame);
  EXPECT_THAT(journal, ElementsAre("doomed:create@2", "doomed:enable@2", "doomed:disable@2", "doomed:destroy@2"));
}

}  // namespace
