#include "app/desktop/WindowGame.h"

#include <cstdlib>
#include <memory>

#include "app/desktop/FileStores.h"
#include "app/desktop/SystemLocale.h"
#include "app/session/AppName.h"
#include "app/session/PictureDrop.h"
#include "app/session/ScreenDrawing.h"
#include "platform/backends/gl/GlRenderer.h"
#include "platform/backends/sdl/SdlAudioDevice.h"
#include "platform/backends/sdl/UserDataFolder.h"
#include "platform/core/SystemSettings.h"
#include "platform/render/Png.h"
#include "platform/storage/AtomicFile.h"

namespace app {
namespace {

AppOptions withDataFolder(AppOptions options) {
  if (options.dataDir.empty()) {
    if (const auto folder = engine::sdlUserDataFolder(kAppName)) options.dataDir = folder->string();
  }
  return options;
}

}  // namespace

WindowGame::WindowGame(const AppOptions& options, std::unique_ptr<engine::SdlWindow> window)
    : window_(std::move(window)),
      session_(withDataFolder(options), openFileStores, [this](engine::Engine& engine) { installBackends(engine); }) {}

void WindowGame::installBackends(engine::Engine& engine) {
  window_->writeScreen(engine.screen());
  renderer_ = installScreenDrawing(engine, font_, window_->width(), window_->height());
  engine.services().provide(engine::SdlAudioDevice::open(engine.log()));
  // The window reads the locale's language; it moves fully until the player asks otherwise.
  engine.services().provide(std::make_unique<engine::SystemSettings>(
      localeLanguages([](const char* name) { return std::getenv(name); }), false));
}

bool WindowGame::frame(float frameTime) {
  if (!pumpEvents()) return false;
  for (const std::string& file : window_->takeDroppedFiles()) dropPicture(engine(), file);
  engine().runFrame(frameTime);
  return show();
}

bool WindowGame::show() {
  window_->swap();
  if (window_->takeResized() && renderer_) renderer_->setViewport(window_->width(), window_->height());
  return pumpEvents();
}

bool WindowGame::pumpEvents() {
  if (window_->pumpEvents(engine())) return true;
  // The pause a closing window posts is delivered in one last, empty frame: no frame follows.
  if (!closed_) {
    closed_ = true;
    engine().runFrame(0.0f);
  }
  return false;
}

bool WindowGame::capture(engine::Texture& pixels) {
  if (!renderer_) return false;
  renderer_->render(engine().scene());
  return renderer_->readScreen(pixels);
}

std::string WindowGame::shot(const std::string& file) {
  engine::Texture pixels;
  if (!capture(pixels)) return "shot: could not read the screen";
  // The reason goes with the failure itself, which is shown whether or not the log is.
  engine::Log writing;
  if (!engine::writeFileAtomically(file, engine::encodePng(pixels), writing)) {
    return "shot: " + (writing.lines().empty() ? file + ": could not be written" : writing.lines().back().text);
  }
  return {};
}

ScenarioHooks WindowGame::scenarioHooks() {
  // A closed window ends the run as the game quitting would.
  return {[this] {
            if (!show()) engine().application().requestQuit();
          },
          [this](const std::string& file) { return shot(file); }};
}

}  // namespace app
