/*
 * Sums up a record by painted counts alone: 12 and 7 painted tiles give "12  7", no colours an
 * empty string.
 */
#include "game/storage/GameData.h"

#include <algorithm>

namespace game {

std::string GameData::ToString() const {
  constexpr std::size_t kShownColours = 2;
  std::string text;
  for (std::size_t i = 0; i < std::min(Colors.size(), kShownColours); ++i) {
    if (i > 0) text += "  ";
    text += std::to_string(Colors[i].PaintedIndex.size());
  }
  return text;
}

}  // namespace game
