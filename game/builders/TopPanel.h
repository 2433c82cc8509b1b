#pragma once

#include "game/assets/SceneAssets.h"
#include "platform/core/SceneObject.h"

namespace game {

class GameManager;

// The band along the top of the screen: the coin count and its coin, the level's name, the sound
// switch and the place of the finished art.
void buildTopPanel(engine::SceneObject& canvas, GameManager& game, const SceneAssets& assets);

}  // namespace game
