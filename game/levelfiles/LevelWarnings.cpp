/*
 * Goes through a level's tile counts, matched to its colours by index, and words a warning for
 * each colour with too few tiles.
 */
#include "game/levelfiles/LevelWarnings.h"

#include <fmt/format.h>

namespace game {

std::vector<std::string> levelWarnings(const LevelDefinition& level) {
  std::vector<std::string> warnings;
  const std::vector<int> counts = level.tileCounts();
  for (std::size_t i = 0; i < counts.size() && i < level.colours.size(); ++i) {
    // An unused colour is no fault here: only 1 to 3 tiles give a warning.
    if (counts[i] == 0 || counts[i] >= kFewestColourTiles) continue;
    const LevelDefinition::Colour& colour = level.colours[i];
    warnings.push_back(
        fmt::format("{}: warning: colour '{}' ({}) has only {} tile{}, too few for a machine trip ({} or more)",
                    level.file, colour.letter, colour.name, counts[i], counts[i] == 1 ? "" : "s", kFewestColourTiles));
  }
  return warnings;
}

}  // namespace game
