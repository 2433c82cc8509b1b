#pragma once

#include "game/assets/SceneAssets.h"
#include "platform/core/Scene.h"

namespace game {

// The starting room with its table and the customers' way in, its StartingRoomManager with the
// customer templates, and the request card on `canvas`.
void buildStartingRoom(engine::Scene& scene, engine::SceneObject& canvas, const SceneAssets& assets);

}  // namespace game
