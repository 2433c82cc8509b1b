#include "app/web/WebGame.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "app/session/AppName.h"
#include "app/session/ScreenDrawing.h"
#include "platform/backends/gl/GlRenderer.h"
#include "platform/backends/web/BrowserDownload.h"
#include "platform/backends/web/BrowserLocalStorage.h"
#include "platform/backends/web/BrowserSystemSettings.h"
#include "platform/backends/web/WebFontFiles.h"
#include "platform/backends/web/WebHaptics.h"
#include "platform/backends/web/WebPictureChooser.h"
#include "platform/render/NullRenderer.h"
#include "platform/storage/AppDataFolder.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TextPreferenceStore.h"

namespace app {
namespace {

// The page scripts below are JavaScript, which the C++ layout would break.
// clang-format off
// The site's file of the font cut for `language` (the page learns the names from the build), freed
// by the caller; null when the site has none.
EM_JS(char*, siteFontFileOf, (const char* language), {
  var file = (Module.fontFiles || {})[UTF8ToString(language)];
  if (!file) return 0;
  var size = lengthBytesUTF8(file.name) + 1;
  var copy = _malloc(size);
  stringToUTF8(file.name, copy, size);
  return copy;
});
// clang-format on

std::string siteFontFile(std::string_view language) {
  char* name = siteFontFileOf(std::string(language).c_str());
  if (!name) return {};
  std::string file(name);
  std::free(name);
  return file;
}

void openBrowserStores(engine::Engine& engine, const AppOptions&) {
  // When the folder cannot be opened no AppDataFolder is provided here; the preferences below do
  // not depend on it.
  if (const auto folder = engine::DataFolder::open(kWebDataFolder, kAppName, engine.log())) {
    engine.services().provide(std::make_unique<engine::AppDataFolder>(*folder));
  }
  engine.services().provide<engine::PreferenceStore>(std::make_unique<engine::TextPreferenceStore>(
      std::make_unique<engine::BrowserLocalStorage>(), kWebPreferencePrefix, "localStorage", engine.log()));
}

}  // namespace

WebGame::WebGame(const AppOptions& options, std::unique_ptr<engine::WebCanvas> canvas,
                 engine::GlRenderer::StartedShaders shaders)
    : canvas_(std::move(canvas)),
      session_(options, &openBrowserStores, [this](engine::Engine& engine) { installBackends(engine); }) {
  // The renderer comes last, once the scene is built: its shaders compiled in the browser meanwhile.
  renderer_ = installScreenDrawing(engine(), fonts_->font(), canvas_->width(), canvas_->height(), std::move(shaders));
  fitViewport();
  canvas_->listen(session_.engine());
  // The game saves on pausing, and a hidden page runs no more frames: the pause runs at once.
  canvas_->onPauseChange([this](bool paused) {
    audio_->suspend(paused);
    if (paused) engine().runFrame(0.0f);
  });
  canvas_->onContextChange([this](bool lost) { contextChanged(lost); });
}

void WebGame::contextChanged(bool lost) {
  if (lost) {
    // Its GPU objects went with the context; deleting them now is a no-op the browser ignores.
    engine().setRenderer(std::make_unique<engine::NullRenderer>());
    renderer_ = nullptr;
    return;
  }
  renderer_ = installRenderer(engine(), fonts_->font(), canvas_->width(), canvas_->height());
  if (renderer_) {
    fitViewport();
    engine().log().info("WebGL context restored");
  }
}

void WebGame::installBackends(engine::Engine& engine) {
  engine.application().setCanQuit(false);
  engine.services().provide<engine::FontFiles>(std::make_unique<engine::WebFontFiles>(engine.log()));
  // The Latin font is inside the module; a language's own font is a file of the site.
  fonts_ = &installUiFonts(engine, {engine::kDefaultFontFile, &siteFontFile});
  fonts_->onChange([this](const engine::Font* font) {
    if (renderer_) renderer_->setFont(font);
  });
  // The input works in layout pixels, which the drawing may hold fewer of.
  canvas_->writeScreen(engine.screen());
  engine.services().provide<engine::Haptics>(std::make_unique<engine::WebHaptics>());
  engine.services().provide(engine::browserSystemSettings());
  engine.services().provide<engine::PictureChooser>(std::make_unique<engine::WebPictureChooser>());
  engine.services().provide<engine::FileOffer>(std::make_unique<engine::BrowserDownload>());
  auto audio = std::make_unique<engine::OpenAlAudioDevice>(engine.log());
  audio_ = audio.get();
  engine.services().provide<engine::AudioDevice>(std::move(audio));
  canvas_->onFirstGesture([this] { audio_->start(); });
}

void WebGame::frame(float seconds) {
  if (canvas_->contextLost()) return;
  // The floor is set before the frame's time goes in, and the new scale before the canvas is
  // fitted, so a change already counts for the frame run below. The time is passed in
  // milliseconds: 0.02 s becomes 20.
  resolution_.setFloor(canvas_->minDrawingScale());
  resolution_.addFrame(seconds * 1000.0);
  canvas_->setDrawingScale(resolution_.scale());
  if (canvas_->fitToPage()) fitViewport();
  engine().runFrame(seconds);
  audio_->pump(seconds);
}

void WebGame::fitViewport() {
  if (!renderer_) return;
  renderer_->setViewport(canvas_->width(), canvas_->height());
}

}  // namespace app
