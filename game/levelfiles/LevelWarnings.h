#pragma once

#include <string>
#include <vector>

#include "game/levelfiles/LevelDefinition.h"

namespace game {

// A colour of fewer tiles than this costs a whole machine trip for a handful of beads: the level
// still plays, but it plays badly, so the checker warns and the importer merges such colours.
inline constexpr int kFewestColourTiles = 4;

// What is allowed in `level` but unwise, one line each ("file: warning: ..."), none for a good level.
std::vector<std::string> levelWarnings(const LevelDefinition& level);

}  // namespace game
