#pragma once

#include "game/levelfiles/LevelDefinition.h"

namespace game {

// Places the machines, borders, dustbin, upgrade pad, coins, art and win camera of `level` by the
// rule the built-in levels follow, from the size of its grid and its number of colours: machines
// in a row 1.3 m apart in front of the art, dustbin and pad at the row's ends, borders wide enough
// for both, coins round the art and a win camera that takes the whole design in.
void placeByRule(LevelDefinition& level);

}  // namespace game
