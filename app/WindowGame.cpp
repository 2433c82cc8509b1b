/*
 * Runs the game in an SDL window with GL rendering and SDL audio. Construction hands the session a
 * callback that installs the backends; after that each call of frame pumps events, runs the engine
 * and shows the result. Screenshots take a separate path that draws the scene again and reads it
 * back.
 */
#include "app/WindowGame.h"

#include <fmt/format.h>

#include "platform/audio/SdlAudioDevice.h"
#include "platform/render/Png.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/storage/AtomicFile.h"
#include "platform/window/UserDataFolder.h"

namespace app {
namespace {

constexpr float kUiFontPixels = 48.0f;

AppOptions withDataFolder(AppOptions options) {
  // A folder named in the options wins; SDL's user folder only fills the gap, and without either
  // the field stays empty.
  if (options.dataDir.empty()) {
    if (const auto folder = engine::sdlUserDataFolder("beadshop")) options.dataDir = folder->string();
  }
  return options;
}

}  // namespace

// The callback uses window_, font_ and renderer_ and may run while session_ is still being
// constructed, so those members must be declared before session_. It also gets the engine as a
// parameter for that reason.
WindowGame::WindowGame(const AppOptions& options, std::unique_ptr<engine::SdlWindow> window)
    : window_(std::move(window)),
      session_(withDataFolder(options), [this](engine::Engine& engine) { installBackends(engine); }) {}

void WindowGame::installBackends(engine::Engine& engine) {
  font_ = engine::Font::load(engine::kDefaultFontFile, kUiFontPixels, engine.log());
  // A font that fails to load becomes a null pointer, and the renderer is still created.
  auto renderer = engine::GlRenderer::create(engine.clock(), engine.log(), font_ ? &*font_ : nullptr);
  if (renderer) {
    renderer->setViewport(window_->width(), window_->height());
    // The engine takes ownership just below; renderer_ is only a borrowed pointer for resizing and
    // capturing.
    renderer_ = renderer.get();
    engine.setRenderer(std::move(renderer));
  }
  engine.services().provide(engine::SdlAudioDevice::open(engine.log()));
  engine.input().setScreenSize({static_cast<float>(window_->width()), static_cast<float>(window_->height())});
  engine.setScreenNeverSleeps(true);
}

bool WindowGame::frame(float frameTime) {
  // Events come first, so this frame sees the newest input.
  if (!window_->pumpEvents(engine())) return false;
  engine().runFrame(frameTime);
  return show();
}

bool WindowGame::show() {
  window_->swap();
  if (window_->takeResized() && renderer_) renderer_->setViewport(window_->width(), window_->height());
  return window_->pumpEvents(engine());
}

bool WindowGame::capture(engine::Texture& pixels) {
  if (!renderer_) return false;
  // Drawn afresh because the back buffer's contents are undefined after a swap.
  renderer_->render(engine().scene());
  return renderer_->readScreen(pixels);
}

// An empty result means the picture was written; otherwise it is the message to show.
std::string WindowGame::shot(const std::string& file) {
  engine::Texture pixels;
  if (!capture(pixels)) return "shot: could not read the screen";
  if (!engine::writeFileAtomically(file, engine::encodePng(pixels), engine().log())) {
    return fmt::format("shot: could not write {}", file);
  }
  return {};
}

}  // namespace app
