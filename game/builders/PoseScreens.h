#pragma once

#include "game/assets/SceneAssets.h"
#include "platform/core/SceneObject.h"

namespace game {

class GameManager;

// The pose camera and the photo panel with its flash, coin burst and next button.
void buildPoseScreens(engine::SceneObject& canvas, engine::SceneObject& mainCamera, GameManager& game,
                      const SceneAssets& assets);

}  // namespace game
