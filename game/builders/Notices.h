#pragma once

#include "game/assets/SceneAssets.h"
#include "platform/core/Scene.h"

namespace game {

// The notice line over every screen, on its own canvas (game/ui/NoticeLine.h).
void buildNoticeLine(engine::Scene& scene, const SceneAssets& assets);

}  // namespace game
