#pragma once

#include "app/session/LanguageFonts.h"
#include "app/session/UiFontSwitch.h"
#include "platform/backends/gl/GlRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Font.h"

namespace app {

// The UI font switch of a drawn mode, provided as the engine's UiFonts, its fonts found at `places`
// through the engine's FontFiles; the Latin font is baked at once when the files allow it.
UiFontSwitch& installUiFonts(engine::Engine& engine, FontPlaces places);
// What every drawn mode puts in place of the headless drawing: the GL renderer for a drawable of
// `width` × `height` pixels drawing texts in `font`, and a screen that never dims. Returns the renderer, which the
// engine owns; null, after the renderer's own log line, when it could not start.
engine::GlRenderer* installScreenDrawing(engine::Engine& engine, const engine::Font* font, int width, int height);
// The same with the renderer's shaders already started (GlRenderer::startShaders).
engine::GlRenderer* installScreenDrawing(engine::Engine& engine, const engine::Font* font, int width, int height,
                                         engine::GlRenderer::StartedShaders shaders);
// A new GL renderer on the current context, with every GPU resource made afresh as it is drawn,
// installed in place of the engine's renderer; null, after the renderer's own log line, when it
// could not start (the engine's renderer is then left as it was).
engine::GlRenderer* installRenderer(engine::Engine& engine, const engine::Font* font, int width, int height);
engine::GlRenderer* installRenderer(engine::Engine& engine, const engine::Font* font, int width, int height,
                                    engine::GlRenderer::StartedShaders shaders);

}  // namespace app
