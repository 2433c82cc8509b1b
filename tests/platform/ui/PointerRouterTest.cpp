/*
 * Plays whole presses through the test scene and checks who receives them: a button, a drag
 * handler or the floating joystick. The topmost usable button under the finger takes the press and
 * clicks on lifting, unless the finger slid off, the button was hidden or a drag took over. Where
 * neither a button nor a drag panel lies, the joystick appears under the finger. Overlap and
 * DragPanel build the scenes that several checks share, and steering axes are read when a frame
 * runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/DragHandler.h"
#include "platform/ui/PointerRouter.h"
#include "tests/platform/ui/UiTestScene.h"

namespace engine {
namespace {

// On the default screen canvas units are pixels and the canvas centre is (540, 960).
constexpr Vec2 kCentre{540.0f, 960.0f};
constexpr Vec2 kAwayFromButtons{300.0f, 400.0f};

// Both checks are needed: just after a press the stick is shown but still reads zero.
void expectJoystickIdle(const FloatingJoystick& joystick) {
  EXPECT_FALSE(joystick.shown());
  EXPECT_EQ(joystick.direction(), Vec2(0.0f));
}

TEST(PointerRouter, PressOnAButtonClicksItOnceAndLeavesTheJoystickAlone) {
  test::UiTestScene scene;
  int clicks = 0;
  Button& ok = scene.addButton("Ok", {0.0f, -600.0f}, {300.0f, 120.0f}, clicks);
  // The button sits 600 below the canvas centre, 960 - 600 = 360.
  const Vec2 onOk{540.0f, 360.0f};
  scene.frame();

  scene.down(onOk);
  EXPECT_TRUE(ok.held());
  EXPECT_EQ(clicks, 0) << "a button clicks when the finger lifts";
  expectJoystickIdle(*scene.joystick);

  // The button reaches 150 sideways and 60 up from its centre, so this move stays on it and the
  // lift still counts as a click.
  scene.moveTo(onOk + Vec2(40.0f, 30.0f));
  expectJoystickIdle(*scene.joystick);

  scene.up();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(ok.held());
  // Further frames with the finger up would reveal a click that is delivered more than once.
  scene.frame();
  scene.frame();
  EXPECT_EQ(clicks, 1);
  expectJoystickIdle(*scene.joystick);
}

TEST(PointerRouter, SlidingOffAButtonBeforeLiftingDoesNotClick) {
  test::UiTestScene scene;
  int clicks = 0;
  Button& ok = scene.addButton("Ok", {0.0f, 0.0f}, {300.0f, 120.0f}, clicks);
  scene.down(kCentre);
  // 300 up is well past the button's half height of 60, so the finger lifts outside it.
  scene.moveTo(kCentre + Vec2(0.0f, 300.0f));
  scene.up();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(ok.held());
  expectJoystickIdle(*scene.joystick);
}

TEST(PointerRouter, ButtonHiddenWhileHeldDoesNotClick) {
  test::UiTestScene scene;
  int clicks = 0;
  Button& ok = scene.addButton("Ok", {0.0f, 0.0f}, {300.0f, 120.0f}, clicks);
  scene.down(kCentre);
  ok.object().setActive(false);
  scene.up();
  // The button comes back only after the lift; the frame that follows would expose a press it had
  // kept while hidden.
  ok.object().setActive(true);
  scene.frame();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(ok.held());
}

TEST(PointerRouter, PressAwayFromButtonsBringsTheJoystickThereAndDragsIt) {
  struct Case {
    const char* name;
    Vec2 drag;  // pixels from the press; the handle range is 100 and the dead zone 0.1
    Vec2 expected;
  };
  // The reading is the drag divided by 100, cut to length 1: (100, 100) becomes (1, 1), about
  // 1.414 long, and so 0.7071 on both axes. (6, -5) gives a length of about 0.078 and reads zero.
  // Outside the dead zone nothing is rescaled, so 11 pixels read 0.11 and not a value counted from
  // the zone's edge.
  const Case cases[] = {
      {"half way right", {50.0f, 0.0f}, {0.5f, 0.0f}},
      {"far up stops at the rim", {0.0f, 250.0f}, {0.0f, 1.0f}},
      {"diagonal past the rim", {100.0f, 100.0f}, {0.70710677f, 0.70710677f}},
      {"left and down inside the range", {-30.0f, -40.0f}, {-0.3f, -0.4f}},
      {"inside the dead zone", {6.0f, -5.0f}, {0.0f, 0.0f}},
      {"just outside the dead zone", {0.0f, -11.0f}, {0.0f, -0.11f}},
  };
  // One scene serves all the cases, since each ends with a lift and a check that the stick is idle
  // again.
  test::UiTestScene scene;
  int clicks = 0;
  scene.addButton("Ok", {0.0f, 0.0f}, {300.0f, 120.0f}, clicks);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene.down(kAwayFromButtons);
    EXPECT_TRUE(scene.joystick->shown());
    EXPECT_EQ(scene.joystick->centre(), kAwayFromButtons) << "it appears where the finger went down";
    EXPECT_EQ(scene.joystick->direction(), Vec2(0.0f));

    scene.moveTo(kAwayFromButtons + c.drag);
    EXPECT_NEAR(scene.joystick->horizontal(), c.expected.x, 1e-5f);
    EXPECT_NEAR(scene.joystick->vertical(), c.expected.y, 1e-5f);
    EXPECT_LE(glm::length(scene.joystick->direction()), 1.0f + 1e-6f);
    EXPECT_LE(glm::length(scene.joystick->handleOffset()), 100.0f + 1e-3f) << "the handle stays within its range";

    scene.up();
    expectJoystickIdle(*scene.joystick);
  }
  EXPECT_EQ(clicks, 0);
}

// Two buttons A and B over the same rect on the canvas (B the later sibling) and a button C on the
// same spot of a second canvas, created later with a lower sort order.
struct Overlap {
  test::UiTestScene scene;
  // The buttons add to these counters as they click, and tap() reads them to name the taker.
  int clicksA = 0, clicksB = 0, clicksC = 0;
  Button* a = nullptr;
  Button* b = nullptr;
  Button* c = nullptr;
  Canvas* overlay = nullptr;

  Overlap() {
    a = &scene.addButton("A", {0.0f, 0.0f}, {300.0f, 120.0f}, clicksA);
    b = &scene.addButton("B", {0.0f, 0.0f}, {300.0f, 120.0f}, clicksB);
    overlay = &scene.engine.scene().create("Overlay").add<Canvas>();
    // C's canvas starts below the main one although it was created later, so C wins only when A
    // and B drop out or a case raises its order.
    overlay->setSortOrder(-1);
    c = &scene.addButton("C", {0.0f, 0.0f}, {300.0f, 120.0f}, clicksC, &overlay->transform());
  }

  // Presses and lifts once, then names whoever took it. The joystick is sampled while the finger
  // is down, because lifting hides it. Two takers would give a text such as "AB" and fail the
  // comparison. The counters are not reset, so an Overlap is good for one tap.
  std::string tap(Vec2 at) {
    scene.frame();
    scene.down(at);
    const bool joystickTook = scene.joystick->shown();
    scene.up();
    std::string taker;
    if (clicksA) taker += "A";
    if (clicksB) taker += "B";
    if (clicksC) taker += "C";
    if (joystickTook) taker += "joystick";
    return taker;
  }
};

TEST(PointerRouter, TopMostUsableButtonTakesThePress) {
  struct Case {
    const char* name;
    std::function<void(Overlap&)> setUp;
    Vec2 at;
    const char* taker;
  };
  const std::vector<Case> cases = {
      {"later sibling lies on top", [](Overlap&) {}, kCentre, "B"},
      {"inactive button lets the one below take it", [](Overlap& o) { o.b->object().setActive(false); }, kCentre, "A"},
      {"non-interactable button lets it through", [](Overlap& o) { o.b->setInteractable(false); }, kCentre, "A"},
      {"disabled button lets it through", [](Overlap& o) { o.b->setEnabled(false); }, kCentre, "A"},
      {"buttons scaled to nothing are not there",
       [](Overlap& o) {
         // The press lands on the very point both buttons shrink to, so a rect without size must
         // not count even its own centre as a hit.
         o.a->transform().setLocalScale(Vec3(0.0f));
         o.b->transform().setLocalScale(Vec3(0.0f));
       },
       kCentre, "C"},
      {"higher sort order lies on top", [](Overlap& o) { o.overlay->setSortOrder(1); }, kCentre, "C"},
      {"inactive canvas takes nothing",
       [](Overlap& o) {
         // Raised to the top first, so that C would win if its inactive canvas were still
         // considered.
         o.overlay->setSortOrder(1);
         o.overlay->object().setActive(false);
       },
       kCentre, "B"},
      {"no button there", [](Overlap&) {}, kAwayFromButtons, "joystick"},
      {"no usable button there",
       [](Overlap& o) {
         o.a->setInteractable(false);
         o.b->setInteractable(false);
         o.c->setInteractable(false);
       },
       kCentre, "joystick"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new Overlap for each case, because set-up changes and click counts stay with the object.
    Overlap overlap;
    c.setUp(overlap);
    EXPECT_EQ(overlap.tap(c.at), c.taker);
  }
}

struct DragRecord {
  std::string kind;
  Vec2 press;
  Vec2 position;
  Vec2 delta;
};

// Puts the three callbacks into one list in the order they arrive, so a test can check the
// sequence as well as the positions.
class DragRecorder : public DragHandler {
 public:
  std::vector<DragRecord> events;
  void dragBegan(const DragEvent& e) override { events.push_back({"began", e.pressPosition, e.position, e.delta}); }
  void dragMoved(const DragEvent& e) override { events.push_back({"moved", e.pressPosition, e.position, e.delta}); }
  void dragEnded(const DragEvent& e) override { events.push_back({"ended", e.pressPosition, e.position, e.delta}); }
};

// Compares exactly, which holds because the tests use whole pixel positions. The trace names the
// event that failed.
void expectEvent(const DragRecord& got, const char* kind, Vec2 press, Vec2 position, Vec2 delta) {
  SCOPED_TRACE(kind);
  EXPECT_EQ(got.kind, kind);
  EXPECT_EQ(got.press, press);
  EXPECT_EQ(got.position, position);
  EXPECT_EQ(got.delta, delta);
}

// A panel over the top half of the screen that records its drags.
struct DragPanel {
  test::UiTestScene scene;
  DragRecorder* recorder = nullptr;

  DragPanel() {
    SceneObject& panel = scene.engine.scene().create("Pages", &scene.canvas->transform());
    RectBox& rect = panel.add<RectBox>();
    rect.setAnchors({0.0f, 0.5f}, {1.0f, 1.0f});
    // With stretched anchors the size is added to the span between them, so zero means exactly the
    // top half: 1080 by 960 around (540, 1440).
    rect.setSize({0.0f, 0.0f});
    recorder = &panel.add<DragRecorder>();
  }
};

TEST(PointerRouter, DragOnAPanelReportsScreenPixelsFromBeganToEnded) {
  DragPanel panel;
  std::vector<DragRecord>& events = panel.recorder->events;
  const Vec2 press{540.0f, 1500.0f};
  panel.scene.down(press);
  panel.scene.moveTo(press + Vec2(0.0f, -5.0f));
  EXPECT_TRUE(events.empty()) << "a few pixels are not a drag yet";

  panel.scene.moveTo(press + Vec2(0.0f, -200.0f));
  panel.scene.moveTo(press + Vec2(0.0f, -300.0f));
  panel.scene.up();
  // Two moves past the threshold make four events, as the first one yields both "began" and
  // "moved". "began" carries no delta; the "moved" after it covers the whole 200 from the press,
  // including the 5 pixels held back earlier. The deltas thus add up to the full travel of -300.
  ASSERT_EQ(events.size(), 4u);
  expectEvent(events[0], "began", press, press + Vec2(0.0f, -200.0f), Vec2(0.0f));
  expectEvent(events[1], "moved", press, press + Vec2(0.0f, -200.0f), Vec2(0.0f, -200.0f));
  expectEvent(events[2], "moved", press, press + Vec2(0.0f, -300.0f), Vec2(0.0f, -100.0f));
  expectEvent(events[3], "ended", press, press + Vec2(0.0f, -300.0f), Vec2(0.0f));
  expectJoystickIdle(*panel.scene.joystick);
}

TEST(PointerRouter, DragStartedOnAButtonInsideThePanelCancelsTheClick) {
  DragPanel panel;
  int clicks = 0;
  Button& button =
      panel.scene.addButton("Keychain", {0.0f, 0.0f}, {200.0f, 200.0f}, clicks, &panel.recorder->transform());
  const Vec2 onButton{540.0f, 1440.0f};  // the centre of the panel

  panel.scene.down(onButton);
  EXPECT_TRUE(button.held());
  // 50 pixels stay inside the button, whose half height is 100, so it loses the press to the drag
  // and not by the finger sliding off.
  panel.scene.moveTo(onButton + Vec2(0.0f, 50.0f));
  EXPECT_FALSE(button.held()) << "the drag took the press";
  // Back at the press point the travel is zero again, yet a drag once begun does not turn back
  // into a tap.
  panel.scene.moveTo(onButton);
  panel.scene.up();
  EXPECT_EQ(clicks, 0) << "lifting over the button after a drag does not click it";
  ASSERT_FALSE(panel.recorder->events.empty());
  EXPECT_EQ(panel.recorder->events.back().kind, "ended");
}

TEST(PointerRouter, WorldSpaceCanvasesTakeNoPresses) {
  test::UiTestScene scene;
  SceneObject& label = scene.engine.scene().create("MachineLabel");
  label.add<Canvas>(CanvasSpace::World);
  // The label's world position has the same numbers as the pressed screen point, so the button
  // would be hit if world canvases were searched too.
  label.transform().setLocalPosition(Vec3(kCentre, 0.0f));
  int clicks = 0;
  scene.addButton("InTheWorld", {0.0f, 0.0f}, {300.0f, 120.0f}, clicks, &label.transform());
  scene.down(kCentre);
  EXPECT_TRUE(scene.joystick->shown());
  scene.up();
  EXPECT_EQ(clicks, 0);
}

TEST(PointerRouter, TargetAtNamesWhatAPressWouldHit) {
  test::UiTestScene scene;
  int clicks = 0;
  Button& ok = scene.addButton("Ok", {0.0f, 0.0f}, {300.0f, 120.0f}, clicks);
  EXPECT_EQ(scene.router->targetAt(kCentre), &ok.object());
  // The joystick is not reported as a target: a press here would bring it up, yet the answer is
  // null.
  EXPECT_EQ(scene.router->targetAt(kAwayFromButtons), nullptr);
  EXPECT_EQ(clicks, 0);
}

TEST(PointerRouter, SteeringKeysHoldTheJoystickUntilLetGoAndAFingerWinsOverThem) {
  test::UiTestScene scene;
  Input& input = scene.engine.input();
  // Both axes at 1 make (1, 1), about 1.414 long, which is cut to the unit circle. Axis changes
  // show on the stick after the next frame.
  input.setAxis(PointerRouter::kHorizontalAxis, 1.0f);
  input.setAxis(PointerRouter::kVerticalAxis, 1.0f);
  scene.frame();
  EXPECT_TRUE(scene.joystick->shown());
  EXPECT_NEAR(scene.joystick->horizontal(), 0.70710677f, 1e-5f) << "a diagonal stays within the unit circle";
  EXPECT_NEAR(scene.joystick->vertical(), 0.70710677f, 1e-5f);

  // The axes still stand at 1 here, so the finger has to override keys that are being held, and
  // the stick moves to the finger.
  scene.down(kAwayFromButtons);
  scene.moveTo(kAwayFromButtons + Vec2(-50.0f, 0.0f));
  EXPECT_NEAR(scene.joystick->horizontal(), -0.5f, 1e-5f) << "the finger has the stick";
  EXPECT_EQ(scene.joystick->centre(), kAwayFromButtons);
  scene.up();

  input.setAxis(PointerRouter::kHorizontalAxis, 0.0f);
  input.setAxis(PointerRouter::kVerticalAxis, -1.0f);
  // With the finger lifted the axes have the stick again, and it goes idle only once both are back
  // at zero.
  scene.frame();
  EXPECT_NEAR(scene.joystick->vertical(), -1.0f, 1e-5f);
  input.setAxis(PointerRouter::kVerticalAxis, 0.0f);
  scene.frame();
  expectJoystickIdle(*scene.joystick);
}

}  // namespace
}  // namespace engine
