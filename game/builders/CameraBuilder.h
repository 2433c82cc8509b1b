#pragma once

#include "platform/core/Scene.h"

namespace game {

// The main camera, framed for a 9 : 16 phone, with its heading reference and Camera_Follow over the
// room view, the character and the art view; and the play camera that follows the character.
// Gives the main camera.
engine::SceneObject& buildCamera(engine::Scene& scene, engine::SceneObject& player, engine::Transform& roomView,
                                 engine::Transform& artView);

}  // namespace game
