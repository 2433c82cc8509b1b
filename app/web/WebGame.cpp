#include "app/web/WebGame.h"

#include "app/AppName.h"
#include "app/ScreenDrawing.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/storage/AppDataFolder.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TextPreferenceStore.h"
#include "platform/web/BrowserLocalStorage.h"

namespace app {
namespace {

void openBrowserStores(engine::Engine& engine, const AppOptions&) {
  if (const auto folder = engine::DataFolder::open(kWebDataFolder, kAppName, engine.log())) {
    engine.services().provide(std::make_unique<engine::AppDataFolder>(*folder));
  }
  engine.services().provide<engine::PreferenceStore>(std::make_unique<engine::TextPreferenceStore>(
      std::make_unique<engine::BrowserLocalStorage>(), kWebPreferencePrefix, "localStorage", engine.log()));
}

}  // namespace

WebGame::WebGame(const AppOptions& options, std::unique_ptr<engine::WebCanvas> canvas)
    : canvas_(std::move(canvas)),
      session_(options, [this](engine::Engine& engine) { installBackends(engine); }, &openBrowserStores) {
  canvas_->listen(session_.engine());
  // The game saves on pausing, and a hidden page runs no more frames: the pause runs at once.
  canvas_->onPauseChange([this](bool paused) {
    if (paused) engine().runFrame(0.0f);
  });
}

void WebGame::installBackends(engine::Engine& engine) {
  renderer_ = installScreenDrawing(engine, font_, canvas_->width(), canvas_->height());
  auto audio = std::make_unique<engine::OpenAlAudioDevice>(engine.log());
  audio_ = audio.get();
  engine.services().provide<engine::AudioDevice>(std::move(audio));
  canvas_->onFirstGesture([this] { audio_->start(); });
}

void WebGame::frame(float seconds) {
  if (canvas_->fitToPage() && renderer_) renderer_->setViewport(canvas_->width(), canvas_->height());
  engine().runFrame(seconds);
  audio_->pump(seconds);
}

}  // namespace app
