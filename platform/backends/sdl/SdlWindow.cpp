#include "platform/backends/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {
namespace {

// Scancodes are key positions, so WASD steers on every keyboard layout.
struct SteerKey {
  SDL_Scancode scancode;
  Vec2 direction;
};
constexpr SteerKey kSteerKeys[] = {
    {SDL_SCANCODE_LEFT, {-1, 0}}, {SDL_SCANCODE_A, {-1, 0}}, {SDL_SCANCODE_RIGHT, {1, 0}}, {SDL_SCANCODE_D, {1, 0}},
    {SDL_SCANCODE_DOWN, {0, -1}}, {SDL_SCANCODE_S, {0, -1}}, {SDL_SCANCODE_UP, {0, 1}},    {SDL_SCANCODE_W, {0, 1}},
};

std::string sdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// The GL driver cannot be unloaded cleanly (what it allocated is lost with it), and loading it
// again costs a window's start-up time, so once loaded it stays for the life of the process: video
// and the GL library each keep one reference that no window gives back.
void keepGlDriverLoaded() {
  static const bool kept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
  (void)kept;
}

}  // namespace

bool isDisplayDriver(std::string_view driverName) { return driverName != "offscreen" && driverName != "dummy"; }

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options, std::string& error) {
  // The game is watched rather than typed at: the screen must not dim mid-level.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
  // SIGINT and SIGTERM would otherwise become a window quit, which a script run never reads; the
  // application catches them itself (engine::catchStopSignals).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = sdlError("SDL video could not start");
    return nullptr;
  }
  std::unique_ptr<SdlWindow> made(new SdlWindow());
  const char* driver = SDL_GetCurrentVideoDriver();
  made->offscreen_ = !isDisplayDriver(driver ? driver : "");
  if (made->offscreen_ && !options.allowOffscreen) {
    error = std::string("No display: SDL found only the ") + (driver ? driver : "unnamed") + " video driver";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  keepGlDriverLoaded();

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  made->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                   options.height, flags);
  if (!made->window_) {
    error = sdlError("The window could not open");
    return nullptr;
  }
  made->context_ = SDL_GL_CreateContext(made->window_);
  if (!made->context_) {
    error = sdlError("No OpenGL 3.3 core context");
    return nullptr;
  }
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  SDL_DisableScreenSaver();
  made->readDrawableSize();
  return made;
}

SdlWindow::~SdlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<SdlWindow> SdlWindow::openOffscreen(int width, int height, std::string& error) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  return open(
      {.width = width, .height = height, .resizable = false, .allowOffscreen = true, .hidden = true, .vsync = false},
      error);
}

void SdlWindow::swap() { SDL_GL_SwapWindow(window_); }

bool SdlWindow::takeResized() {
  const bool resized = resized_;
  resized_ = false;
  return resized;
}

void SdlWindow::readDrawableSize() {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  resized_ = true;
  screenStale_ = true;
}

void SdlWindow::writeScreen(Screen& screen) {
  screen.resize({static_cast<float>(width_), static_cast<float>(height_)});
  int pointsWide = 0;
  int pointsHigh = 0;
  SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
  if (pointsWide > 0) screen.setDensity(static_cast<float>(width_) / static_cast<float>(pointsWide));
  screenStale_ = false;
}

Vec2 SdlWindow::fromWindow(int x, int y) const {
  // Window coordinates are points; on a high-density screen a point is several pixels.
  int pointsWide = 0;
  int pointsHigh = 0;
  SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
  const float scaleX = pointsWide > 0 ? static_cast<float>(width_) / static_cast<float>(pointsWide) : 1.0f;
  const float scaleY = pointsHigh > 0 ? static_cast<float>(height_) / static_cast<float>(pointsHigh) : 1.0f;
  return {static_cast<float>(x) * scaleX, static_cast<float>(height_) - static_cast<float>(y) * scaleY};
}

Vec2 SdlWindow::fromTouch(float x, float y) const {
  return {x * static_cast<float>(width_), (1.0f - y) * static_cast<float>(height_)};
}

bool SdlWindow::pumpEvents(Engine& engine) {
  if (engine.application().screenNeverSleeps() != screenSaverOff_) {
    screenSaverOff_ = engine.application().screenNeverSleeps();
    if (screenSaverOff_) {
      SDL_DisableScreenSaver();
    } else {
      SDL_EnableScreenSaver();
    }
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event, engine);
  if (screenStale_) writeScreen(engine.screen());
  return !quit_;
}

void SdlWindow::handle(const SDL_Event& event, Engine& engine) {
  Input& input = engine.input();
  switch (event.type) {
    case SDL_QUIT:
      close(engine);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      setPaused(true, engine);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      setPaused(false, engine);
      break;
    case SDL_WINDOWEVENT:
      handleWindowEvent(event, engine);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handleKey(event, engine);
      break;
    // Touches reach us twice, as fingers and as a mouse; the mouse copies are dropped, and so
    // are the finger copies SDL makes of a real mouse.
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      if (pointer_ != PointerSource::None) break;
      pointer_ = PointerSource::Mouse;
      input.pointerDown(fromWindow(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || pointer_ != PointerSource::Mouse) break;
      input.pointerMove(fromWindow(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      if (pointer_ != PointerSource::Mouse) break;
      pointer_ = PointerSource::None;
      input.pointerUp();
      break;
    case SDL_FINGERDOWN:
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || pointer_ != PointerSource::None) break;
      pointer_ = PointerSource::Finger;
      finger_ = event.tfinger.fingerId;
      input.pointerDown(fromTouch(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      if (pointer_ != PointerSource::Finger || event.tfinger.fingerId != finger_) break;
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      input.pointerMove(fromTouch(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (pointer_ != PointerSource::Finger || event.tfinger.fingerId != finger_) break;
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      pointer_ = PointerSource::None;
      input.pointerUp();
      break;
    case SDL_DROPFILE:
      if (event.drop.file) dropped_.emplace_back(event.drop.file);
      SDL_free(event.drop.file);
      break;
    default:
      break;
  }
}

std::vector<std::string> SdlWindow::takeDroppedFiles() { return std::exchange(dropped_, {}); }

void SdlWindow::handleWindowEvent(const SDL_Event& event, Engine& engine) {
  switch (event.window.event) {
    // Only a window out of sight pauses, as a hidden page does: a pause on every focus change
    // would show the resume advert each time and keep pushing the interstitials back.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      setPaused(true, engine);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      setPaused(false, engine);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      releaseKeys(engine);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      readDrawableSize();
      resized_ = true;
      screenStale_ = true;
      break;
    case SDL_WINDOWEVENT_CLOSE:
      close(engine);
      break;
    default:
      break;
  }
}

void SdlWindow::close(Engine& engine) {
  // Closing is leaving the application: paused first, so the game saves as it does then.
  setPaused(true, engine);
  quit_ = true;
  engine.application().requestQuit();
}

void SdlWindow::setPaused(bool paused, Engine& engine) {
  if (paused == paused_) return;
  paused_ = paused;
  engine.postApplicationPause(paused);
  if (paused) releaseKeys(engine);
}

void SdlWindow::releaseKeys(Engine& engine) {
  // Keys let go while away send no release to us; nobody should keep walking on return.
  steer_.releaseAll();
  steer_.applyTo(engine.input());
}

void SdlWindow::handleKey(const SDL_Event& event, Engine& engine) {
  const bool down = event.type == SDL_KEYDOWN;
  const SDL_Scancode scancode = event.key.keysym.scancode;
  if (down && !event.key.repeat) {
    if (scancode == SDL_SCANCODE_ESCAPE || scancode == SDL_SCANCODE_AC_BACK) engine.input().pressKey(Key::Escape);
    if (scancode == SDL_SCANCODE_SPACE) engine.input().pressKey(Key::Space);
  }
  static_assert(std::size(kSteerKeys) <= SteerKeys::kMaxKeys);
  const auto key = std::find_if(std::begin(kSteerKeys), std::end(kSteerKeys),
                                [scancode](const SteerKey& steer) { return steer.scancode == scancode; });
  if (key == std::end(kSteerKeys)) return;
  steer_.set(static_cast<int>(key - std::begin(kSteerKeys)), key->direction, down);
  steer_.applyTo(engine.input());
}

}  // namespace engine
