/*
 * Runs parsed scenario scripts on a headless engine and checks what the game sees, what is printed
 * and which exit code comes back. The first fixture holds only a canvas, a button, a joystick and
 * a probe that records the input frame by frame; the second builds a walking player on solid
 * ground. Both pass the script text through the parser and then the runner, with output and errors
 * caught in string streams. The engine lives as long as the test, so its clock, scene and held
 * input carry over from one run to the next.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/scenario/ScenarioRunner.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/level/PlayerController.h"
#include "game/movement/PlayerJoystickControll.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Animator.h"
#include "platform/render/LayoutScale.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Text.h"

namespace {

using engine::Vec2;

constexpr float kFrame = 1.0f / 60.0f;

// What the game would see of the input, frame by frame, and a hook to act as the game in a frame.
struct InputProbe : engine::Component {
  // One frame's input as the probe found it. The tests start at frame 0, so entry i belongs to
  // frame i + 1.
  struct Seen {
    bool space;
    bool escape;
    bool pointerHeld;
    Vec2 stick;
  };

  void onFrame() override {
    const engine::Input& input = this->input();
    seen.push_back({input.keyDown(engine::Key::Space), input.keyDown(engine::Key::Escape), input.pointerHeld(),
                    joystick ? joystick->direction() : Vec2(0.0f)});
    // The hook runs after the snapshot is stored, so what it changes in frame n shows at the
    // earliest in the entry of frame n + 1.
    if (atFrame) atFrame(clock().frame);
  }
  // Keeps the frame number with the state, so a test can tell in which frame the game heard of the
  // pause.
  void onApplicationPause(bool paused) override { pauses.push_back({clock().frame, paused}); }

  engine::FloatingJoystick* joystick = nullptr;
  // Gets the number of the running frame, which is 1 for the first. When empty, the probe only
  // records.
  std::function<void(std::uint64_t)> atFrame;
  std::vector<Seen> seen;
  std::vector<std::pair<std::uint64_t, bool>> pauses;
};

// A screen-space canvas with one button, "Canvas/Ok", over the middle of the 1080 x 1920 screen,
// the pointer router and a floating joystick: no game objects at all.
class ScenarioRunnerTest : public ::testing::Test {
 protected:
  ScenarioRunnerTest() {
    engine.screen().resize(engine::kReferenceResolution);  // canvas units are pixels
    engine::Canvas& canvas = engine.scene().create("Canvas").add<engine::Canvas>();
    engine.scene().create("PointerRouter").add<engine::PointerRouter>();
    // Being a child of the canvas object gives the button the path "Canvas/Ok" that the scripts
    // use.
    okObject = &engine.scene().create("Ok", &canvas.transform());
    okObject->add<engine::Image>().setSize({600, 600});
    okObject->add<engine::Button>().setOnClick([this] { ++clicks; });
    joystick = &engine.scene().create("Joystick").add<engine::FloatingJoystick>();
    probe = &engine.scene().create("Probe").add<InputProbe>();
    probe->joystick = joystick;
  }

  // Parses and runs one script, with frameTime as the simulated seconds of a frame. Returns the
  // runner's exit code, or -1 with a test failure when the text does not parse. Text in out and
  // err piles up over several calls unless the test clears it.
  int run(std::string_view text, float frameTime = kFrame) {
    const app::ScriptParse parsed = app::parseScript("s.txt", text);
    EXPECT_TRUE(parsed.script) << parsed.error;
    if (!parsed.script) return -1;
    return app::runScenario(engine, *parsed.script, frameTime, out, err);
  }
  std::uint64_t frames() const { return engine.clock().frame; }

  engine::Engine engine;
  engine::SceneObject* okObject = nullptr;
  engine::FloatingJoystick* joystick = nullptr;
  InputProbe* probe = nullptr;
  int clicks = 0;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(ScenarioRunnerTest, FramesAndWaitsRunOnTheSimulatedClock) {
  // The expected frames and seconds are what the script adds, not totals. At 1/60 s a frame, "wait
  // 0.5" takes 0.5 * 60 = 30 frames; at 1/5 s, "wait 3" takes 15.
  struct Case {
    const char* script;
    float frameTime;
    std::uint64_t frames;
    double seconds;
  };
  // Long simulated frames are taken whole: only real time is clamped against stalls.
  const Case cases[] = {
      {"frames 3\nframes 0", kFrame, 3, 0.05},
      {"wait 0.5", kFrame, 30, 0.5},
      {"wait 1\nwait 0", 1.0f / 50.0f, 50, 1.0},
      {"wait 0.01", kFrame, 1, kFrame},  // a part of a frame still takes one frame
      {"frames 1\nwait 1", 1.0f / 30.0f, 31, 31.0 / 30.0},
      {"frames 10", 1.0f / 5.0f, 10, 2.0},
      {"wait 3", 1.0f / 5.0f, 15, 3.0},
      {"frames 2", 1.0f, 2, 2.0},
      {"frames 1000", 1.0f / 1000.0f, 1000, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // All cases share one engine whose clock runs on, so each is measured from where the one
    // before it stopped.
    const std::uint64_t before = frames();
    const double started = engine.clock().time;
    EXPECT_EQ(run(c.script, c.frameTime), 0) << err.str();
    EXPECT_EQ(frames() - before, c.frames);
    // A float such as 1.0f / 60 is not exact and the error adds up over the frames, hence a
    // tolerance.
    EXPECT_NEAR(engine.clock().time - started, c.seconds, 1e-4);
  }
  EXPECT_EQ(out.str(), "");
}

TEST_F(ScenarioRunnerTest, KeysAndPausesReachTheGameInTheNextFrame) {
  // Commands between two "frames" lines take no time themselves. Space is seen in frame 1 and gone
  // in frame 2, so a key lasts one frame. Escape and the pause both arrive in frame 3, the resume
  // in frame 4.
  ASSERT_EQ(run("key Space\nframes 2\nkey Escape\npause\nframes 1\nresume\nframes 1"), 0) << err.str();
  // Four entries for four frames: the probe's onFrame is still called in frame 3, in which the
  // pause arrives.
  ASSERT_EQ(probe->seen.size(), 4u);
  EXPECT_TRUE(probe->seen[0].space);
  EXPECT_FALSE(probe->seen[1].space);
  EXPECT_TRUE(probe->seen[2].escape);
  EXPECT_FALSE(probe->seen[3].escape);
  const std::vector<std::pair<std::uint64_t, bool>> pauses = {{3, true}, {4, false}};
  EXPECT_EQ(probe->pauses, pauses);
}

TEST_F(ScenarioRunnerTest, TheStickStaysAtItsDirectionUntilReleased) {
  // 0.6 and -0.8 make a vector of length 1 (0.36 + 0.64), a full push that the joystick must give
  // back unchanged.
  ASSERT_EQ(run("stick 0.6 -0.8\nframes 3\nrelease\nframes 1"), 0) << err.str();
  ASSERT_EQ(probe->seen.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(probe->seen[i].stick.x, 0.6f);
    EXPECT_FLOAT_EQ(probe->seen[i].stick.y, -0.8f);
  }
  EXPECT_EQ(probe->seen[3].stick, Vec2(0.0f));
  EXPECT_FALSE(joystick->shown());
}

// Hiding the joystick lets it go; the scripted finger is still down, so it holds again once shown.
TEST_F(ScenarioRunnerTest, AScriptedFingerStaysOnTheStickWhileTheGameHidesAndShowsIt) {
  // Frame 1 records the stick held and then hides the joystick. Frame 2 records zero and shows it
  // again, and frame 3 records the full push, with no second "stick" command in the script.
  probe->atFrame = [this](std::uint64_t frame) {
    if (frame == 1) joystick->object().setActive(false);
    if (frame == 2) joystick->object().setActive(true);
  };
  ASSERT_EQ(run("stick 1 0\nframes 3"), 0) << err.str();
  ASSERT_EQ(probe->seen.size(), 3u);
  EXPECT_EQ(probe->seen[1].stick, Vec2(0.0f)) << "hidden";
  EXPECT_EQ(probe->seen[2].stick, Vec2(1.0f, 0.0f));
}

TEST_F(ScenarioRunnerTest, HoldPutsTheFingerDownAwayFromEveryButton) {
  ASSERT_EQ(run("hold\nframes 2\nunhold\nframes 2"), 0) << err.str();
  ASSERT_EQ(probe->seen.size(), 4u);
  EXPECT_TRUE(probe->seen[0].pointerHeld);
  EXPECT_TRUE(probe->seen[1].pointerHeld);
  EXPECT_FALSE(probe->seen[2].pointerHeld);
  // The press position can still be read after the finger is up, so the check works once the
  // script has ended.
  EXPECT_FALSE(okObject->get<engine::Image>()->containsWorldPoint(engine.input().pointerPressPosition()));
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScenarioRunnerTest, HoldFailsWhenButtonsCoverTheScreen) {
  // Grows the button to the full 1080 x 1920, which leaves "hold" no free point to put the finger
  // on.
  okObject->get<engine::Image>()->setSize({1080, 1920});
  EXPECT_EQ(run("frames 1\nhold\nframes 1"), 2);
  EXPECT_EQ(err.str(), "s.txt:2: hold: every point tried on the screen is on a button\n");
}

TEST_F(ScenarioRunnerTest, ClickPressesTheButtonInTheNextFrameAsAFingerWould) {
  // The script ends right after the click without running a frame, so the count stays 0 until the
  // test runs one itself. That one frame is enough for the button to report the click.
  ASSERT_EQ(run("click Canvas/Ok"), 0) << err.str();
  EXPECT_EQ(clicks, 0);
  engine.runFrame(kFrame);
  EXPECT_EQ(clicks, 1);
}

// The 600 x 600 button sits over the middle of the 1080 x 1920 screen: 240..840 across, 660..1260 down.
TEST_F(ScenarioRunnerTest, TapPressesWhatAFingerAtThatPixelWouldHit) {
  // Clicks are counted from 0 for each case; stickShown is the state of the joystick at the end of
  // the script, before the clean-up frames.
  struct Case {
    const char* script;
    int clicks;
    bool stickShown;
  };
  const Case cases[] = {
      {"tap 540 700\nframes 2", 1, false},  // the button, above the middle: y counts from the top
      {"tap 540 1800\nframes 1", 0, true},  // below it: the joystick takes the finger
      {"tap 100 700\nframes 2", 0, false},  // beside it, and the finger is up again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    clicks = 0;
    ASSERT_EQ(run(c.script), 0) << err.str();
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(joystick->shown(), c.stickShown);
    // Lets the finger of this tap go up before the next case. After "tap 540 1800" and one frame
    // it is still down and the joystick still shown.
    run("frames 2");
  }
  // Pixels count from 0, so on a screen 1080 wide the last column is 1079 and x = 1080 is already
  // outside. Only the runner can tell, as the parser does not know the screen.
  EXPECT_EQ(run("tap 1080 10"), 2);
  EXPECT_EQ(err.str(), "s.txt:1: tap: (1080, 10) is off the 1080 x 1920 screen\n");
}

TEST_F(ScenarioRunnerTest, DumpListsTheScreenAndWhatIsVisibleOnIt) {
  // The label is centred on the button, whose middle is at (540, 960). At 200 x 100 its corner is
  // therefore 540 - 100 = 440 across and 960 - 50 = 910 down, as the dump below gives it.
  auto& label = engine.scene().create("Label", &okObject->transform()).add<engine::Text>();
  label.setSize({200, 100});
  label.setText("<color=#FF0000>O</color>K");
  auto& hidden = engine.scene().create("Clear", &engine.scene().find("Canvas")->transform()).add<engine::Image>();
  // Alpha 0 makes this image invisible, and the zero scale below shrinks the other one to nothing.
  // Neither may appear in the "ui" list.
  hidden.setColor({1, 1, 1, 0});
  auto& shut = engine.scene().create("Shut", &engine.scene().find("Canvas")->transform()).add<engine::Image>();
  shut.transform().setLocalScale(engine::Vec3(0.0f));
  ASSERT_EQ(run("frames 1\ndump"), 0) << err.str();
  // The colour tags are left out of the text, and the button takes its "text" from the label below
  // it. The expected piece closes the list, so an extra entry for "Clear" or "Shut" would break
  // the match.
  EXPECT_NE(out.str().find(
                R"("screen": [1080, 1920], "ui": [)"
                R"({"path": "Canvas/Ok", "kind": "button", "rect": [240.0, 660.0, 600.0, 600.0], "text": "OK"}, )"
                R"({"path": "Canvas/Ok/Label", "kind": "text", "rect": [440.0, 910.0, 200.0, 100.0], "text": "OK"}]})"),
            std::string::npos)
      << out.str();
}

TEST_F(ScenarioRunnerTest, QuitOrTheGameQuittingEndsTheRunWithoutError) {
  // "click Nowhere" would end the run with 2. Getting 0 shows that the lines after "quit" are not
  // carried out.
  EXPECT_EQ(run("frames 2\nquit\nframes 5\nclick Nowhere"), 0);
  EXPECT_EQ(frames(), 2u);

  // The first run stopped at frame 2, so the request in frame 4 comes in the second of the ten
  // frames. The runner must stop inside the "frames" command, not only between commands.
  probe->atFrame = [this](std::uint64_t frame) {
    if (frame == 4) engine.application().requestQuit();
  };
  EXPECT_EQ(run("frames 10\nclick Nowhere"), 0);
  EXPECT_EQ(frames(), 4u);
  EXPECT_EQ(err.str(), "");
}

TEST_F(ScenarioRunnerTest, ACommandThatCannotRunStopsWithFileLineAndExitCodeTwo) {
  // All these scripts parse; they fail only when run, because the scene or the services lack what
  // the line needs. In the walkto case with odd bytes, the message must show them as \x escapes,
  // so that a path cannot send control codes to a terminal.
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"frames 2\nclick Canvas\nframes 5", "s.txt:2: click: Canvas has no button\n"},
      {"click Nowhere/Thing", "s.txt:1: click: no object at 'Nowhere/Thing'\n"},
      {"click GameManager.NextButton", "s.txt:1: click: GameManager has no instance in the scene\n"},
      {"walkto Nowhere", "s.txt:1: walkto: no object at 'Nowhere'\n"},
      {"walkto No\x01where\x1B[2J\xFF", "s.txt:1: walkto: no object at 'No\\x01where\\x1B[2J\\xFF'\n"},
      {"walkto Canvas/Ok", "s.txt:1: walkto: no player in the scene\n"},
      {"call GameManager.TapToStart", "s.txt:1: call: GameManager has no instance in the scene\n"},
      {"# no ad network was provided\nad ready", "s.txt:2: ad: the game is not on the local ad network\n"},
      {"shot screen.png", "s.txt:1: shot: the headless mode draws nothing; run the script without --headless\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // Each case compares the whole error text, so the message of the case before must go first.
    err.str("");
    const std::uint64_t before = frames();
    EXPECT_EQ(run(c.script), 2);
    EXPECT_EQ(err.str(), c.error);
    // Only the first case runs frames before its bad line, and those are 2. Its "frames 5" would
    // bring the difference to 7.
    EXPECT_LE(frames() - before, 2u) << "nothing after the failing line runs";
  }
  EXPECT_EQ(out.str(), "");
}

TEST_F(ScenarioRunnerTest, TheStickNeedsAJoystick) {
  engine.scene().destroy(joystick->object());
  engine.runFrame(kFrame);
  // The line parses without a joystick in the scene. The lack shows only in the run, which gives 2
  // rather than the -1 of a parse error.
  EXPECT_EQ(run("stick 1 1"), 2);
  EXPECT_EQ(err.str(), "s.txt:1: stick: no floating joystick in the scene\n");
}

TEST_F(ScenarioRunnerTest, DumpPrintsOneJsonLineWithTheLogSinceThePreviousDump) {
  // The screen part is the same in all three dumps, so it is written once and appended to each.
  // The button has no label here and gives an empty text.
  const std::string ui =
      R"(, "screen": [1080, 1920], "ui": [{"path": "Canvas/Ok", "kind": "button", "rect": [240.0, 660.0, 600.0, 600.0], "text": ""}]})";
  auto& prefs = engine.services().get<engine::PreferenceStore>();
  // Set in this order, the preferences still come out sorted by key. The float 3.0f keeps its
  // point, which tells it from the whole number 1.
  prefs.setInt("SOUND", 1);
  prefs.setFloat("CURRENTSPEED", 3.0f);
  prefs.setFloat("CURRENTPLAYERCOLLIDERSIZE", 0.35f);
  // Logged before the script starts, yet it belongs to the first dump, since no dump came before
  // it to take it.
  engine.log().info("before \"the\" run");
  probe->atFrame = [this](std::uint64_t frame) {
    if (frame == 4) engine.log().error("File missing");
  };
  // Three dumps in two moments: t is 3 / 60 = 0.05 in the first and 4 / 60, rounded to 0.066667,
  // in the other two. The last one follows with no frame between, so only its log differs: the
  // second dump has already used up "File missing".
  ASSERT_EQ(run("frames 3\ndump\nframes 1\ndump\ndump"), 0) << err.str();
  EXPECT_EQ(
      out.str(),
      std::string(
          R"({"t": 0.05, "frame": 3, "language": "en", "prefs": {"CURRENTPLAYERCOLLIDERSIZE": 0.35, "CURRENTSPEED": 3.0, "SOUND": 1}, )"
          R"("player": null, "machines": [], "placed": [], "need": [], "active": [], "log": ["before \"the\" run"])") +
          ui + "\n" +
          R"({"t": 0.066667, "frame": 4, "language": "en", "prefs": {"CURRENTPLAYERCOLLIDERSIZE": 0.35, "CURRENTSPEED": 3.0, "SOUND": 1}, )"
          R"("player": null, "machines": [], "placed": [], "need": [], "active": [], "log": ["File missing"])" +
          ui + "\n" +
          R"({"t": 0.066667, "frame": 4, "language": "en", "prefs": {"CURRENTPLAYERCOLLIDERSIZE": 0.35, "CURRENTSPEED": 3.0, "SOUND": 1}, )"
          R"("player": null, "machines": [], "placed": [], "need": [], "active": [], "log": [])" +
          ui + "\n");
}

// The character as the game builds it: carrying, a trigger capsule, a character controller on solid
// ground and the joystick movement, steered relative to a heading turned a quarter right, so that
// pushing the stick up walks along world +x.
class ScenarioWalkTest : public ::testing::Test {
 protected:
  ScenarioWalkTest() {
    engine::Scene& scene = engine.scene();
    engine::SceneObject& ground = scene.create("Ground");
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, where the player stands.
    ground.transform().setPosition({0, -0.5f, 0});
    ground.add<engine::BoxCollider>().setSize({100, 1, 100});
    heading = &scene.create("Heading").transform();
    heading->setEulerAngles({0, 90, 0});
    joystick = &scene.create("Joystick").add<engine::FloatingJoystick>();

    engine::SceneObject& body = scene.create("Player");
    body.setLayer(2);
    auto& capsule = body.add<engine::CapsuleCollider>();
    capsule.setTrigger(true);
    capsule.setCenter({0, 1, 0});
    auto& controller = body.add<engine::CharacterController>();
    controller.setCenter({0, 1, 0});
    player = &body.add<game::PlayerController>();
    movement = &body.add<game::PlayerJoystickControll>();
    movement->joistick = joystick;
    movement->m_controller = &controller;
    movement->Animator = &body.add<engine::Animator>();
    movement->stableForward = heading;
    // A straight curve from (0, 0) to (1, 1) gives back its input, so the reply is in proportion
    // to the push of the stick.
    movement->joistickReplyCurve = engine::Curve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    target = &scene.create("Target");
    // From the player at the origin this is 5 units along the ground (3, 4, 5 triangle). The
    // height of 2 is out of the player's reach and must not count as distance.
    target->transform().setPosition({3, 2, 4});
    engine.runFrame(kFrame);  // settle on the ground
  }

  int run(std::string_view text) {
    const app::ScriptParse parsed = app::parseScript("s.txt", text);
    EXPECT_TRUE(parsed.script) << parsed.error;
    if (!parsed.script) return -1;
    return app::runScenario(engine, *parsed.script, kFrame, out, err);
  }
  // Distance with the height left out, the measure by which "walkto" decides that the player has
  // arrived.
  float groundDistance() const {
    engine::Vec3 d = target->transform().position() - player->transform().position();
    d.y = 0.0f;
    return glm::length(d);
  }

  engine::Engine engine;
  engine::Transform* heading = nullptr;
  engine::FloatingJoystick* joystick = nullptr;
  game::PlayerController* player = nullptr;
  game::PlayerJoystickControll* movement = nullptr;
  engine::SceneObject* target = nullptr;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(ScenarioWalkTest, WalkToSteersThePlayerWithinReachAndLetsGo) {
  const double start = engine.clock().time;
  ASSERT_EQ(run("walkto Target"), 0) << err.str();
  EXPECT_LE(groundDistance(), 0.3f);
  // At 3 units a second a frame moves the player at most 0.05, so stopping in the first frame
  // within 0.3 leaves about 0.25 or more. A value below 0.2 would mean it walked on.
  EXPECT_GT(groundDistance(), 0.2f) << "it stops at the first frame within reach";
  EXPECT_LT(engine.clock().time - start, 3.0) << "5 units at up to 3 units a second, on a fairly straight line";
  EXPECT_EQ(joystick->direction(), Vec2(0.0f));

  const engine::Vec3 stop = player->transform().position();
  ASSERT_EQ(run("frames 30"), 0);
  // Compared exactly: even a slight push left on the stick would shift the player within 30
  // frames.
  EXPECT_EQ(player->transform().position().x, stop.x) << "released: no drift";
  EXPECT_EQ(player->transform().position().z, stop.z);
}

TEST_F(ScenarioWalkTest, AWalkThatDoesNotArriveFailsAfterSixtySimulatedSeconds) {
  // Keeps the player where it is, so the message still gives the full 5.00 units.
  movement->stopMoving = true;
  const double start = engine.clock().time;
  EXPECT_EQ(run("frames 1\nwalkto Target\nframes 1"), 2);
  EXPECT_EQ(err.str(), "s.txt:2: walkto: Target not reached in 60 s (5.00 away)\n");
  // One frame from the first line plus the 60 s of the walk, with two frames allowed for rounding.
  EXPECT_NEAR(engine.clock().time - start, 60.0 + kFrame, 2 * kFrame);
  // The stick must be let go on failure too, not only on arrival.
  EXPECT_EQ(joystick->direction(), Vec2(0.0f));
}

TEST_F(ScenarioWalkTest, DumpDescribesThePlayerAndTheMachines) {
  player->transform().setPosition({1.5f, 0.0f, -2.0f});
  player->CurrentDiamondAlphabet = "B";
  // The same object twice is enough, as "carried" is the number of entries in the list.
  player->currentDiamondList = {target, target};
  player->object().get<engine::CapsuleCollider>()->setRadius(0.25f);

  game::LevelManager& level = engine.scene().create("Level").add<game::LevelManager>();
  for (const char* letter : {"A", "B"}) {
    engine::SceneObject& body = engine.scene().create(std::string("Machine") + letter, &level.transform());
    auto& machine = body.add<game::MachineController>();
    machine.DiamondAlphabet = letter;
    // A new object is active, which the dump reports as "locked": true. Machine B gets "locked":
    // false below by switching its lock off.
    machine.Lock = &engine.scene().create("Lock", &body.transform());
    level.MachineList.push_back(&machine);
  }
  game::MachineController& a = *level.MachineList[0];
  a.totalDiamondOneTime = 5;
  a.Counter = 30;
  a.FillImage = &engine.scene().create("Fill").add<engine::Image>();
  a.FillImage->setFillAmount(0.25f);
  a.object().add<engine::BoxCollider>().setTrigger(true);
  // B has no fill image, so its "fill" is null rather than 0. Its collider exists but is disabled,
  // which counts as "collider": false.
  game::MachineController& b = *level.MachineList[1];
  b.Isfull = true;
  b.Lock->setActive(false);
  b.object().add<engine::BoxCollider>().setEnabled(false);
  // An empty slot must come out as null in its place, so that positions in the dump still match
  // those in MachineList.
  level.MachineList.push_back(nullptr);
  // ColorCount becomes "need" and fillDiamondCounter "placed", entry by entry in the same order.
  level.ColorCount = {4, 6};
  level.fillDiamondCounter = {1, 0};

  // No frame runs before the dump, so the game's components get no chance to change the values set
  // above.
  ASSERT_EQ(run("dump"), 0) << err.str();
  const std::string dump = out.str();
  EXPECT_NE(dump.find(R"("player": {"pos": [1.5, 0.0, -2.0], "carried": 2, "letter": "B", "radius": 0.25}, )"),
            std::string::npos)
      << dump;
  EXPECT_NE(dump.find(R"("machines": [)"
                      R"({"letter": "A", "load": 5, "counter": 30, "fill": 0.25, "full": false, "locked": true, )"
                      R"("loading": false, "collider": true}, )"
                      R"({"letter": "B", "load": 0, "counter": 0, "fill": null, "full": true, "locked": false, )"
                      R"("loading": false, "collider": false}, null], "placed": [1, 0], "need": [4, 6], )"),
            std::string::npos)
      << dump;
}

}  // namespace
