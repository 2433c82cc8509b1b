#include "app/session/ScreenDrawing.h"

#include <utility>

#include "platform/backends/gl/GlRenderer.h"

namespace app {
namespace {

constexpr float kUiFontPixels = 48.0f;

}  // namespace

engine::GlRenderer* installScreenDrawing(engine::Engine& engine, std::optional<engine::Font>& font, int width,
                                         int height) {
  return installScreenDrawing(engine, font, width, height, engine::GlRenderer::startShaders());
}

engine::GlRenderer* installScreenDrawing(engine::Engine& engine, std::optional<engine::Font>& font, int width,
                                         int height, engine::GlRenderer::StartedShaders shaders) {
  font = engine::Font::load(engine::kDefaultFontFile, kUiFontPixels, engine.log());
  engine.application().setScreenNeverSleeps(true);
  return installRenderer(engine, font ? &*font : nullptr, width, height, std::move(shaders));
}

engine::GlRenderer* installRenderer(engine::Engine& engine, const engine::Font* font, int width, int height) {
  return installRenderer(engine, font, width, height, engine::GlRenderer::startShaders());
}

engine::GlRenderer* installRenderer(engine::Engine& engine, const engine::Font* font, int width, int height,
                                    engine::GlRenderer::StartedShaders shaders) {
  auto renderer = engine::GlRenderer::create(engine.clock(), engine.log(), font, std::move(shaders));
  if (!renderer) return nullptr;
  renderer->setViewport(width, height);
  engine::GlRenderer* drawing = renderer.get();
  engine.setRenderer(std::move(renderer));
  return drawing;
}

}  // namespace app
