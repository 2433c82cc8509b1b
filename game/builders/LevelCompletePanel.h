#pragma once

#include "platform/core/SceneObject.h"

namespace game {

class GameManager;

// The clear panel over the keychain choice, with its word for the finished order; hidden at load.
void buildLevelCompletePanel(engine::SceneObject& canvas, GameManager& game);

}  // namespace game
