#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

// The painted tiles of an unfinished design, as the save file keeps them.
struct GameData {
  // One colour of the design: the indices, ascending, of its painted tiles in its tile list.
  struct Color {
    std::vector<int> PaintedIndex;  // tiles that had lost their box collider when saved

    bool operator==(const Color&) const = default;
  };
  // What a record was saved for, so that it is never painted onto another level: the level played
  // and the tile count of each colour of its design.
  struct Design {
    int level = 0;                // from 0: a waiting custom order's template, else the stored level
    std::vector<int> tileCounts;  // per colour, in letter order

    bool operator==(const Design&) const = default;
  };

  std::vector<Color> Colors;  // entry i belongs to the colour with letter index i
  // None in a file of the first format, which did not record it.
  std::optional<Design> savedFor{};

  // The painted counts of the first two colours, two spaces apart; fewer when there are fewer colours.
  std::string ToString() const;

  bool operator==(const GameData&) const = default;
};

}  // namespace game
