#pragma once

#include "game/assets/SceneAssets.h"
#include "platform/render/Texture.h"

namespace game {

// The meshes, colours and pictures that dress the scene: figures, rooms, frames and the ironing
// paper. Added to the shared assets once per run.
void addLookAssets(SceneAssets& assets);

// The ironing paper's atlas: three columns and two rows of a translucent sheet, from cloudy and
// crinkled in the top-left cell to clear and smooth in the bottom-right, read left to right, top
// row first. The art under it shows through every stage.
engine::Texture ironingAtlas(int cellSide = 96);

}  // namespace game
