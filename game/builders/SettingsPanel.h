#pragma once

#include "game/assets/SceneAssets.h"
#include "platform/core/SceneObject.h"

namespace game {

// The settings card over the whole canvas, with its component on the canvas object, and one row a
// switch: what it is on the left, its state on a button on the right.
void buildSettingsCard(engine::SceneObject& canvas, const SceneAssets& assets);
// The gear that opens it, at the right end of the top bar.
void buildSettingsGear(engine::SceneObject& topBar, const SceneAssets& assets);

}  // namespace game
