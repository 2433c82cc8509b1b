#pragma once

#include "game/assets/SceneAssets.h"
#include "platform/core/SceneObject.h"

namespace game {

class GameManager;

// The quit question with its yes and no.
void buildExitDialog(engine::SceneObject& canvas, GameManager& game, const SceneAssets& assets);
// The notes that there are not enough coins, and that no video is available.
void buildMessagePopups(engine::SceneObject& canvas, GameManager& game, const SceneAssets& assets);

}  // namespace game
