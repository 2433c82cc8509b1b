#pragma once

#include "game/assets/SceneAssets.h"
#include "platform/core/SceneObject.h"

namespace game {

class GameManager;
class PlayerController;

// The popups of play: the hint bubble under the top bar, the word for a finished colour, and the
// panel low on the screen with the carried letter and its colour's share.
void buildPlayPopups(engine::SceneObject& canvas, GameManager& game, PlayerController& player,
                     const SceneAssets& assets);

}  // namespace game
