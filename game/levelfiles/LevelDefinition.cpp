/*
 * Counts a level's tiles per letter and in total straight from its grid.
 */
#include "game/levelfiles/LevelDefinition.h"

#include <numeric>

namespace game {

std::vector<int> LevelDefinition::tileCounts() const {
  std::vector<int> counts(colours.size(), 0);
  for (const auto& row : grid) {
    for (const char key : row) {
      // '.' sorts below 'A', so empty cells give a negative index and are skipped.
      const int index = key - 'A';
      if (index >= 0 && index < static_cast<int>(counts.size())) ++counts[static_cast<std::size_t>(index)];
    }
  }
  return counts;
}

int LevelDefinition::tileCount() const {
  const auto counts = tileCounts();
  return std::accumulate(counts.begin(), counts.end(), 0);
}

}  // namespace game
