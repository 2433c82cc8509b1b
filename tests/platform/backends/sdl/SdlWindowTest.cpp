/*
 * Feeds made-up SDL events through a window and checks what the engine's input, screen,
 * application and components make of them. The push helpers put events into SDL's queue; frame()
 * pumps them into the engine and runs one frame, so a test pushes, calls frame() and reads the
 * state left behind. The fixture forces the offscreen video driver before it opens the window and
 * drops the events SDL raised while opening. The last two tests work without the fixture, on the
 * refusal to open and on driver names.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/backends/sdl/SdlWindow.h"
#include "platform/core/SceneObject.h"
#include "platform/engine/Engine.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Keeps each notification in order, true for a pause and false for a resume, so that one sent
// twice shows up as an extra entry.
class PauseLog : public Component {
 public:
  void onApplicationPause(bool paused) override { pauses.push_back(paused); }
  std::vector<bool> pauses;
};

// Makes SDL draw through its offscreen driver, display or not, for one test.
class OffscreenVideo {
 public:
  // Override priority is needed because an SDL_VIDEODRIVER environment variable wins over a normal
  // hint.
  OffscreenVideo() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE); }
  ~OffscreenVideo() { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }
  OffscreenVideo(const OffscreenVideo&) = delete;
  OffscreenVideo& operator=(const OffscreenVideo&) = delete;
};

// SDL_PushEvent gives 1 for a queued event, 0 for one a filter dropped and a negative number for
// an error. The queue keeps a copy, so the local event may go.
void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

// `which` names the source: SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
// Motion and button events are different members of the SDL_Event union, so the fields have to be
// filled in the member that matches the type.
void pushMouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
  } else {
    event.button.which = which;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
  }
  push(event);
}

// Only the scancode is filled in and the keycode stays 0, so the window has to tell keys by their
// position on the keyboard.
void pushKey(Uint32 type, SDL_Scancode scancode) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.scancode = scancode;
  push(event);
}

// SDL reports touches as fractions of the window, so x and y run from 0 to 1 with y counted from
// the top. The fixed finger id makes a press, its motion and its release belong to one finger.
void pushFinger(Uint32 type, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = touch;
  event.tfinger.fingerId = 7;
  event.tfinger.x = x;
  event.tfinger.y = y;
  push(event);
}

void pushWindow(SDL_WindowEventID what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  push(event);
}

class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowOptions options;
    options.allowOffscreen = true;
    options.hidden = true;
    options.vsync = false;
    std::string error;
    window_ = SdlWindow::open(options, error);
    // Only a failure to start SDL video skips the test; any other reason for having no window
    // fails it.
    if (!window_ && error.starts_with("SDL video could not start")) GTEST_SKIP() << error;
    ASSERT_TRUE(window_) << error;
    // Whatever SDL said about the new window is not part of the test.
    SDL_PumpEvents();
    // Pumping comes first because it moves pending system events into the queue, where the flush
    // can reach them.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  // One pass of the game loop: events into the engine, then a frame.
  bool frame() {
    // The frame runs even when the pump reports a quit, so a test can look at the engine after it.
    const bool running = window_->pumpEvents(engine_);
    engine_.runFrame(kFrame);
    return running;
  }

  // Declared before window_, so the hint is set before the window opens and reset only after it is
  // destroyed.
  OffscreenVideo video_;
  std::unique_ptr<SdlWindow> window_;
  Engine engine_;
  // Both references point into engine_ and so have to be declared after it.
  Input& input_ = engine_.input();
  Screen& screen_ = engine_.screen();
};

TEST_F(SdlWindowTest, OpensOffscreenAtTheRequestedSizeWithACurrentContext) {
  EXPECT_TRUE(window_->offscreen());
  EXPECT_EQ(window_->width(), 540);
  EXPECT_EQ(window_->height(), 960);
  EXPECT_NE(SDL_GL_GetCurrentContext(), nullptr);
  int major = 0;
  SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
  EXPECT_EQ(major, 3);
  EXPECT_TRUE(window_->takeResized()) << "the first viewport is set like a later one";
  EXPECT_FALSE(window_->takeResized());

  EXPECT_TRUE(frame());
  EXPECT_EQ(screen_.size(), Vec2(540, 960));
  window_->swap();
}

TEST_F(SdlWindowTest, TheMouseIsThePointerWithTheOriginAtTheBottomLeft) {
  pushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
  frame();
  EXPECT_TRUE(input_.pointerWentDown());
  // SDL counts y from the top and the engine from the bottom: 960 - 200 = 760.
  EXPECT_EQ(input_.pointerPosition(), Vec2(100, 760));

  pushMouse(SDL_MOUSEMOTION, 150, 300);
  frame();
  EXPECT_TRUE(input_.pointerHeld());
  EXPECT_EQ(input_.pointerPosition(), Vec2(150, 660));

  pushMouse(SDL_MOUSEBUTTONUP, 150, 300);
  pushMouse(SDL_MOUSEMOTION, 10, 10);  // hovering moves nothing
  frame();
  EXPECT_TRUE(input_.pointerWentUp());
  EXPECT_EQ(input_.pointerPosition(), Vec2(150, 660));
}

TEST_F(SdlWindowTest, AFingerIsThePointerAndTheCopiesSdlMakesAreDropped) {
  // Both events are copies, a mouse press made from a touch and a touch made from a mouse. Letting
  // them through would count one press twice.
  pushMouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID);
  pushFinger(SDL_FINGERDOWN, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
  frame();
  EXPECT_FALSE(input_.pointerHeld());

  pushFinger(SDL_FINGERDOWN, 0.25f, 0.75f);
  // The finger's own press is followed by its mouse copy at 5, 5, which must not pull the pointer
  // away from the finger.
  pushMouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID);
  frame();
  EXPECT_TRUE(input_.pointerWentDown());
  // 0.25 * 540 = 135 across and, with y turned over, (1 - 0.75) * 960 = 240 up.
  EXPECT_EQ(input_.pointerPosition(), Vec2(135, 240));

  pushFinger(SDL_FINGERMOTION, 0.5f, 0.5f);
  frame();
  EXPECT_EQ(input_.pointerPosition(), Vec2(270, 480));

  pushFinger(SDL_FINGERUP, 0.5f, 0.5f);
  frame();
  EXPECT_TRUE(input_.pointerWentUp());
}

TEST_F(SdlWindowTest, KeysPressAndSteer) {
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_RIGHT);
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_W);
  frame();
  EXPECT_TRUE(input_.keyDown(Key::Escape));
  EXPECT_FALSE(input_.keyDown(Key::Space));
  EXPECT_EQ(input_.axis("Horizontal"), 1.0f);
  EXPECT_EQ(input_.axis("Vertical"), 1.0f);

  struct Step {
    const char* name;
    Uint32 type;
    SDL_Scancode scancode;
    float horizontal;
    float vertical;
  };
  // The steps build on one another, starting with Right and W held. D and Right share a direction,
  // which ends only when both are up. When A joins D the sum is 1 - 1 = 0, and letting go of D
  // leaves -1.
  const Step steps[] = {
      {"D with Right pushes once", SDL_KEYDOWN, SDL_SCANCODE_D, 1, 1},
      {"Right up, D still held", SDL_KEYUP, SDL_SCANCODE_RIGHT, 1, 1},
      {"A against D cancels", SDL_KEYDOWN, SDL_SCANCODE_A, 0, 1},
      {"D up leaves A", SDL_KEYUP, SDL_SCANCODE_D, -1, 1},
      {"S against W cancels", SDL_KEYDOWN, SDL_SCANCODE_DOWN, -1, 0},
      {"W up leaves Down", SDL_KEYUP, SDL_SCANCODE_W, -1, -1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    pushKey(step.type, step.scancode);
    frame();
    EXPECT_EQ(input_.axis("Horizontal"), step.horizontal);
    EXPECT_EQ(input_.axis("Vertical"), step.vertical);
    EXPECT_FALSE(input_.keyDown(Key::Escape)) << "a press lasts one frame";
  }

  pushKey(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK);
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
  frame();
  EXPECT_TRUE(input_.keyDown(Key::Escape)) << "the back button is Escape";
  EXPECT_TRUE(input_.keyDown(Key::Space));
}

TEST_F(SdlWindowTest, HidingAndShowingPauseAndResumeOnceAndQuitEndsThePump) {
  PauseLog& pauses = engine_.scene().create("listener").add<PauseLog>();
  pushKey(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
  frame();
  EXPECT_EQ(input_.axis("Horizontal"), -1.0f);

  pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  frame();
  EXPECT_TRUE(pauses.pauses.empty()) << "a window still in sight plays on, as a page in sight does";
  EXPECT_EQ(input_.axis("Horizontal"), 0.0f) << "a key let go while away does not keep steering";
  pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  // The focus lost and regained before this must leave no entry, so the list holds the single
  // pause from minimizing.
  pushWindow(SDL_WINDOWEVENT_MINIMIZED);
  frame();
  EXPECT_EQ(pauses.pauses, std::vector<bool>{true});

  // Two events tell of the same return, yet only one resume may reach the component.
  pushWindow(SDL_WINDOWEVENT_RESTORED);
  pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  frame();
  EXPECT_EQ(pauses.pauses, (std::vector<bool>{true, false}));

  EXPECT_FALSE(engine_.application().quitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  EXPECT_FALSE(frame());
  EXPECT_TRUE(engine_.application().quitRequested());
  // No new event was pushed, so this answer comes from a quit that is remembered.
  EXPECT_FALSE(window_->pumpEvents(engine_)) << "a quit stays a quit";
}

TEST_F(SdlWindowTest, ASizeChangeReachesTheInputAndTheRenderer) {
  // Takes the flag left over from opening, so that the check below can only be met by the event
  // pushed here.
  window_->takeResized();
  frame();
  pushWindow(SDL_WINDOWEVENT_SIZE_CHANGED);
  // The screen is made wrong on purpose and the pushed event carries a size of 0 by 0, so the
  // right size has to come from the window itself.
  screen_.resize({1, 1});
  frame();
  EXPECT_TRUE(window_->takeResized());
  EXPECT_EQ(screen_.size(), Vec2(window_->width(), window_->height()));
}

TEST_F(SdlWindowTest, FilesDroppedOnTheWindowAreHandedOverOnceInOrder) {
  for (const char* name : {"/pictures/cat.png", "/pictures/dog.png"}) {
    SDL_Event event{};
    event.type = SDL_DROPFILE;
    // SDL hands the name over in memory of its own, which the window frees.
    event.drop.file = SDL_strdup(name);
    push(event);
  }
  frame();
  EXPECT_EQ(window_->takeDroppedFiles(), (std::vector<std::string>{"/pictures/cat.png", "/pictures/dog.png"}));
  EXPECT_TRUE(window_->takeDroppedFiles().empty());
}

TEST(SdlWindowOpenTest, WithoutADisplayItRefusesUnlessOffscreenIsAllowed) {
  OffscreenVideo video;
  // allowOffscreen keeps its default here, so the window must be refused although SDL itself
  // starts on the offscreen driver.
  WindowOptions options;
  options.hidden = true;
  std::string error;
  const std::unique_ptr<SdlWindow> window = SdlWindow::open(options, error);
  if (error.starts_with("SDL video could not start")) GTEST_SKIP() << error;
  EXPECT_EQ(window, nullptr);
  EXPECT_NE(error.find("display"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

TEST(SdlWindowOpenTest, OnlyDriversThatShowPicturesCountAsADisplay) {
  EXPECT_FALSE(isDisplayDriver("offscreen"));
  EXPECT_FALSE(isDisplayDriver("dummy"));
  EXPECT_TRUE(isDisplayDriver("x11"));
  EXPECT_TRUE(isDisplayDriver("wayland"));
}

}  // namespace
}  // namespace engine
