#pragma once

#include <memory>

#include "app/session/AppOptions.h"
#include "app/session/GameSession.h"
#include "app/session/UiFontSwitch.h"
#include "platform/backends/gl/GlRenderer.h"
#include "platform/backends/web/OpenAlAudioDevice.h"
#include "platform/backends/web/WebCanvas.h"
#include "platform/render/DynamicResolution.h"

namespace app {

// Where the page keeps the save file and the photo: a folder kept in the browser's IndexedDB.
inline constexpr const char* kWebDataFolder = "/beadshop";
// Preference keys in the page's local storage start with this, beside whatever else is there.
inline constexpr const char* kWebPreferencePrefix = "beadshop.";

// The game in a browser page: the session with the WebGL 2 renderer, OpenAL sound (from the first
// touch on, suspended while the game is paused), the phone's vibration and the UI font, its
// preferences in local storage and its files in kWebDataFolder. The renderer is owned by the
// engine; without one nothing is drawn and drawing() is false. A lost WebGL context stops the
// frames until it is back, when a new renderer makes every GPU resource afresh; the drawing
// resolution drops when frames run long.
class WebGame {
 public:
  // `shaders` were started on the canvas's context (GlRenderer::startShaders).
  WebGame(const AppOptions& options, std::unique_ptr<engine::WebCanvas> canvas,
          engine::GlRenderer::StartedShaders shaders);
  WebGame(const WebGame&) = delete;
  WebGame& operator=(const WebGame&) = delete;

  engine::Engine& engine() { return session_.engine(); }
  bool drawing() const { return renderer_ != nullptr; }
  double drawingScale() const { return canvas_->drawingScale(); }
  void setSafeInsets(engine::ScreenInsets insets) { canvas_->setSafeInsets(insets); }
  // The font the UI draws with now; null before the first is baked.
  const engine::Font* font() const { return fonts_ ? fonts_->font() : nullptr; }

  // One frame of `seconds` (the real time since the last, paced and clamped by the caller), drawn to
  // the canvas; the browser shows it when the frame's callback returns. Nothing while the context is
  // lost.
  void frame(float seconds);
  // Loads the scene that AppOptions::sceneLater held back: call once the saved files are read back.
  void loadScene() { session_.loadScene(); }
  // Makes what the first frame went without (GameSession::finishStartUp): call once it shows.
  void finishStartUp() { session_.finishStartUp(); }

 private:
  void installBackends(engine::Engine& engine);
  void contextChanged(bool lost);
  void fitViewport();

  std::unique_ptr<engine::WebCanvas> canvas_;
  UiFontSwitch* fonts_ = nullptr;
  engine::GlRenderer* renderer_ = nullptr;
  engine::OpenAlAudioDevice* audio_ = nullptr;
  engine::DynamicResolution resolution_;
  GameSession session_;
};

}  // namespace app
