#pragma once

#include "game/assets/SceneAssets.h"
#include "platform/core/Scene.h"

namespace game {

class StartingRoomManager;

// The starting room with its table and the customers' way in, its StartingRoomManager with the
// customer templates, and the request card on `canvas`. Gives the room's manager.
StartingRoomManager& buildStartingRoom(engine::Scene& scene, engine::SceneObject& canvas, const SceneAssets& assets);

}  // namespace game
