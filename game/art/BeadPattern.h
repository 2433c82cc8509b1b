#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/levelfiles/LevelDefinition.h"
#include "platform/core/Log.h"
#include "platform/render/Texture.h"

namespace game {

// An A4 page at 150 dots an inch, portrait.
inline constexpr int kPatternPageWidth = 1240;
inline constexpr int kPatternPageHeight = 1754;
// The square pegboard beads are ironed on; a larger design is split over several.
inline constexpr int kPegboardSide = 29;

// A pixel rectangle on the page, from its top-left corner.
struct PagePixels {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Where everything of a printable bead pattern goes on the page, worked out from the design alone,
// so that what is drawn can be checked against it.
struct BeadPatternLayout {
  struct Board {
    int firstColumn = 0;  // the design's cells it holds, from its top-left cell
    int firstRow = 0;
    int columns = 0;
    int rows = 0;
    PagePixels grid;   // its cells on the page
    PagePixels label;  // "Board 2" above it, when there are several boards
  };
  struct LegendEntry {
    char symbol = 'A';  // the letter the game uses for the colour
    std::string name;   // the bead colour ("Red")
    engine::Vec3 rgb{1.0f};
    int beads = 0;
    PagePixels swatch;  // the colour with its symbol
    PagePixels text;    // "Red  120 beads"
  };

  int columns = 0;  // the design's size in cells
  int rows = 0;
  int cellPixels = 0;  // the side of one cell, grid lines included
  PagePixels title;
  PagePixels summary;
  std::vector<Board> boards;  // left to right, then top to bottom; none where the design has no bead
  std::vector<LegendEntry> legend;
  PagePixels total;

  // Design cell (column, row) on the page, its grid lines left out; nothing for a cell outside.
  std::optional<PagePixels> cell(int column, int row) const;
};

BeadPatternLayout layoutBeadPattern(const LevelDefinition& level);

// The printable pattern of `level`: its title, the design on pegboards of kPegboardSide cells
// with each bead's colour and symbol, a bold line every ten cells from each board's corner, and the
// legend with each colour's name, symbol and bead count, in the game's font. Nothing, with one log
// line, when the font cannot be read.
std::optional<engine::Texture> drawBeadPattern(const LevelDefinition& level, engine::Log& log);

}  // namespace game
