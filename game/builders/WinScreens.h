#pragma once

#include "game/assets/SceneAssets.h"
#include "platform/core/SceneObject.h"

namespace game {

class GameManager;
class StartingRoomManager;

// The objects of the win: the ironing paper and iron with their hint and progress bar, the
// particles around the art, and the keychain chooser with its sell button; all start hidden. Binds
// the next-level button, which the pose screens build first.
void buildWinScreens(engine::SceneObject& canvas, GameManager& game, StartingRoomManager& room,
                     const SceneAssets& assets);

}  // namespace game
