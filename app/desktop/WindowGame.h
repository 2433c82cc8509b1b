#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/scenario/ScenarioRunner.h"
#include "app/session/AppOptions.h"
#include "app/session/GameSession.h"
#include "app/session/UiFontSwitch.h"
#include "platform/backends/sdl/SdlWindow.h"

namespace engine {
class GlRenderer;
}

namespace app {

// The game drawn in a window: the session with the OpenGL renderer, SDL audio and the UI fonts (read
// from the system's font files) in place of the headless backends, and its files in SDL's user data
// folder unless --data-dir names one. The renderer is owned by the engine; without one (a shader
// that would not build) nothing is drawn and drawing() is false.
class WindowGame {
 public:
  WindowGame(const AppOptions& options, std::unique_ptr<engine::SdlWindow> window);
  WindowGame(const WindowGame&) = delete;
  WindowGame& operator=(const WindowGame&) = delete;

  engine::Engine& engine() { return session_.engine(); }
  float frameTime() const { return session_.frameTime(); }
  bool drawing() const { return renderer_ != nullptr; }
  engine::GlRenderer* renderer() { return renderer_; }
  // The font the UI draws with now; null when none could be baked.
  const engine::Font* font() const { return fonts_ ? fonts_->font() : nullptr; }
  engine::SdlWindow& window() { return *window_; }

  // Events in, one frame, the picture out; false once the window has closed.
  bool frame(float frameTime);
  // Shows the frame the engine drew and takes in what happened meanwhile; false once the window
  // has closed.
  bool show();
  // Draws the scene as it stands into `pixels`; false when the screen cannot be read.
  bool capture(engine::Texture& pixels);
  // Draws the scene as it stands and writes it to `file` as a PNG; empty, or why it could not.
  std::string shot(const std::string& file);
  // What a scripted run needs of the window: each frame shown, and `shot`.
  ScenarioHooks scenarioHooks();

 private:
  void installBackends(engine::Engine& engine);
  // The window's events into the engine; false once it has closed.
  bool pumpEvents();

  std::unique_ptr<engine::SdlWindow> window_;
  UiFontSwitch* fonts_ = nullptr;
  engine::GlRenderer* renderer_ = nullptr;
  GameSession session_;
  bool closed_ = false;
};

}  // namespace app
