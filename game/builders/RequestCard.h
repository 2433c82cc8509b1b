#pragma once

#include "game/assets/SceneAssets.h"
#include "platform/core/SceneObject.h"

namespace game {

class StartingRoomManager;

// The customer's request under the top bar: the message, the keychain's picture on its card, the
// button that makes the player's own picture the next order, and the OK that takes the task.
void buildRequestCard(engine::SceneObject& canvas, StartingRoomManager& room, const SceneAssets& assets);

}  // namespace game
