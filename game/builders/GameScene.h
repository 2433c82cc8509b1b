#pragma once

#include "game/assets/SceneAssets.h"
#include "platform/core/Scene.h"

namespace game {

// Builds the game's one scene: managers, camera, character, starting room, screens and the level
// templates. Used as the scene's builder, so every reload builds it afresh from the same assets.
void buildGameScene(engine::Scene& scene, const SceneAssets& assets);

}  // namespace game
