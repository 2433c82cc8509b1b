#pragma once

#include <cstddef>

#include "game/assets/SceneAssets.h"
#include "platform/core/Template.h"

namespace game {

// The template of level `index` of `assets`: its LevelManager, machines, art, dustbin, upgrade zone,
// ground and keychains, laid out from the level's definition. `assets` must outlive every clone.
engine::Template levelTemplate(const SceneAssets& assets, std::size_t index);

}  // namespace game
