#pragma once

#include "game/assets/SceneAssets.h"
#include "platform/render/Texture.h"

namespace game {

// The meshes, colours and pictures that dress the scene: figures, rooms, frames and the ironing
// paper. Added to the shared assets once per run.
void addLookAssets(SceneAssets& assets);

// The ironing paper's atlas: three columns and two rows of beads, from loose in the top-left cell
// to pressed smooth in the bottom-right, read left to right, top row first.
engine::Texture ironingAtlas(int cellSide = 96);

}  // namespace game
