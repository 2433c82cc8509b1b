#pragma once

#include <cstddef>

#include "game/level/LevelManager.h"

// Reading the level's per-letter lists, which the machines and the character share.
namespace game {

// Whether letter `index` has a machine slot, a needed count and a placed count.
inline bool knowsLetter(const LevelManager& level, int index) {
  if (index < 0) return false;
  const auto i = static_cast<std::size_t>(index);
  return i < level.MachineList.size() && i < level.ColorCount.size() && i < level.fillDiamondCounter.size();
}

// Placed over needed beads of a letter that the level knows; above 1 when more were placed.
inline float placedFraction(const LevelManager& level, int index) {
  const auto i = static_cast<std::size_t>(index);
  return static_cast<float>(level.fillDiamondCounter[i]) / static_cast<float>(level.ColorCount[i]);
}

}  // namespace game
