#pragma once

#include <string>

#include "game/levelfiles/LevelDefinition.h"

namespace game {

// The text of a level file that parseLevelFile reads back as `level`.
std::string writeLevelFile(const LevelDefinition& level);

}  // namespace game
