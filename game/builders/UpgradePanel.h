#pragma once

#include "game/assets/SceneAssets.h"
#include "platform/core/SceneObject.h"

namespace game {

class GameManager;

// The upgrade panel: the stack's size and the speed, each with its price, a buy button and a free
// step for a video, and the close button.
void buildUpgradePanel(engine::SceneObject& canvas, GameManager& game, const SceneAssets& assets);

}  // namespace game
