#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backends/BackendGuard.h"
#include "platform/engine/Engine.h"
#include "platform/input/SteerKeys.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
  std::string title = "beadshop";
  int width = static_cast<int>(Screen::kDefaultSize.x);
  int height = static_cast<int>(Screen::kDefaultSize.y);
  bool resizable = true;
  // Accept SDL's offscreen driver when there is no display (tests, captures on a server).
  bool allowOffscreen = false;
  bool hidden = false;
  bool vsync = true;
};

// Whether an SDL video driver shows pictures to someone, as opposed to drawing nowhere.
bool isDisplayDriver(std::string_view driverName);

// The game's window with its OpenGL 3.3 core context, and the bridge from SDL's event queue to
// the engine's input and application events.
class SdlWindow {
 public:
  // Null with `error` set to one line when SDL cannot start video, when the only driver is one
  // without a display and allowOffscreen is false, or when no OpenGL 3.3 core context can be made.
  static std::unique_ptr<SdlWindow> open(const WindowOptions& options, std::string& error);
  // A hidden window of SDL's offscreen driver, whatever display there is, for tests, benchmarks
  // and tools that draw where nobody looks. The driver choice only counts while video is not
  // running yet; a running driver is used as it is.
  static std::unique_ptr<SdlWindow> openOffscreen(int width, int height, std::string& error);

  // Destroys the context and the window and quits the video subsystem it started.
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool offscreen() const { return offscreen_; }
  // Drawable size in pixels.
  int width() const { return width_; }
  int height() const { return height_; }

  // Moves the pending SDL events into the engine: the left button or first finger as the pointer
  // (pixels, origin bottom-left), Escape/back and Space as keys, arrows and WASD as the
  // "Horizontal" and "Vertical" axes, minimising or hiding and showing again as one pause or
  // resume each (a focus change only lets go of the keys), size changes as the engine's Screen.
  // A quit (the window closed) posts a pause first, as
  // leaving the application does. Returns false once a quit arrived.
  bool pumpEvents(Engine& engine);
  // The drawable's size and density, as the screen the game lays out on.
  void writeScreen(Screen& screen);
  void swap();
  // Whether the pixel size changed since the last call; true on the first call, so the first
  // viewport is set like any later one.
  bool takeResized();
  // The files dropped on the window since the last call, in the order they came.
  std::vector<std::string> takeDroppedFiles();

 private:
  enum class PointerSource { None, Mouse, Finger };

  SdlWindow() = default;
  void handle(const SDL_Event& event, Engine& engine);
  void handleWindowEvent(const SDL_Event& event, Engine& engine);
  void handleKey(const SDL_Event& event, Engine& engine);
  void setPaused(bool paused, Engine& engine);
  void releaseKeys(Engine& engine);
  void close(Engine& engine);
  void readDrawableSize();
  Vec2 fromWindow(int x, int y) const;
  Vec2 fromTouch(float x, float y) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool offscreen_ = false;
  int width_ = 0;
  int height_ = 0;
  bool resized_ = true;
  std::vector<std::string> dropped_;
  bool screenStale_ = true;
  bool quit_ = false;
  bool paused_ = false;
  bool screenSaverOff_ = true;
  PointerSource pointer_ = PointerSource::None;
  std::int64_t finger_ = 0;
  // Arrows and WASD, as slots of the table in SdlWindow.cpp.
  SteerKeys steer_;
};

}  // namespace engine
