/*
 * Puts the UI fonts and the GL renderer of a drawn mode into the engine. installScreenDrawing goes
 * through installRenderer, which can also be called alone to replace a renderer later; the
 * overloads without shaders start them on the spot.
 */
#include "app/session/ScreenDrawing.h"

#include <memory>
#include <utility>

#include "platform/backends/gl/GlRenderer.h"

namespace app {
namespace {

constexpr float kUiFontPixels = 48.0f;

}  // namespace

UiFontSwitch& installUiFonts(engine::Engine& engine, FontPlaces places) {
  // The switch requests its first font while it is constructed, so the engine's FontFiles must be
  // provided before this call.
  auto fonts = std::make_unique<UiFontSwitch>(
      [places = std::move(places)](std::string_view language) { return chooseFont(language, places); },
      engine.services().get<engine::FontFiles>(), engine.log(), kUiFontPixels);
  // Taken before the move empties the pointer; the object itself stays where it is.
  UiFontSwitch& installed = *fonts;
  engine.services().provide<engine::UiFonts>(std::move(fonts));
  return installed;
}

engine::GlRenderer* installScreenDrawing(engine::Engine& engine, const engine::Font* font, int width, int height) {
  return installScreenDrawing(engine, font, width, height, engine::GlRenderer::startShaders());
}

engine::GlRenderer* installScreenDrawing(engine::Engine& engine, const engine::Font* font, int width, int height,
                                         engine::GlRenderer::StartedShaders shaders) {
  // Set before the renderer is tried, so it holds even when null is returned.
  engine.application().setScreenNeverSleeps(true);
  return installRenderer(engine, font, width, height, std::move(shaders));
}

engine::GlRenderer* installRenderer(engine::Engine& engine, const engine::Font* font, int width, int height) {
  return installRenderer(engine, font, width, height, engine::GlRenderer::startShaders());
}

engine::GlRenderer* installRenderer(engine::Engine& engine, const engine::Font* font, int width, int height,
                                    engine::GlRenderer::StartedShaders shaders) {
  auto renderer = engine::GlRenderer::create(engine.clock(), engine.log(), font, std::move(shaders));
  // Leaving before setRenderer is what keeps the engine's present renderer in place.
  if (!renderer) return nullptr;
  renderer->setViewport(width, height);
  engine::GlRenderer* drawing = renderer.get();
  engine.setRenderer(std::move(renderer));
  return drawing;
}

}  // namespace app
