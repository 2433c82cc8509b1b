#pragma once

#include "game/assets/SceneAssets.h"
#include "platform/core/Scene.h"

namespace game {

class GameManager;

// The character: its figure, controller, reach trigger, the bead stack's parent, the "MAX" label
// over its head and its PlayerController.
engine::SceneObject& buildPlayer(engine::Scene& scene, const SceneAssets& assets);
// The joystick movement, steering by the main camera's heading reference.
void wireMovement(engine::SceneObject& player, engine::SceneObject& camera, engine::SceneObject& joystick);
// The hint's arrow over the character's head, hidden until a hint points somewhere.
void buildHintArrow(engine::SceneObject& player, GameManager& game, const SceneAssets& assets);

}  // namespace game
