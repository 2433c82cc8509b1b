#pragma once

#include "game/assets/SceneAssets.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"

namespace game {

// Makes `root` a coin pick-up: the Money component and a flat gold disc standing upright, about
// 0.35 m across at the root's unit scale.
void dressCoin(engine::SceneObject& root, const SceneAssets& assets);
// The coin as a template, for PlayerController.CoinPrefab. `assets` must outlive every clone.
engine::Template coinTemplate(const SceneAssets& assets);

}  // namespace game
