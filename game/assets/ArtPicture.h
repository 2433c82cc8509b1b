#pragma once

#include "game/levelfiles/LevelDefinition.h"
#include "platform/render/Texture.h"

namespace game {

// The picture of a design: one square of its letter's colour per tile, transparent where empty.
engine::Texture artPicture(const LevelDefinition& level, int pixelsPerTile = 8);

}  // namespace game
