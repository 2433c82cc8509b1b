/*
 * Checks the printable bead pattern at two levels: the layout, which says where boards, cells and
 * legend go, and the drawn page. The small design is drawn, sent through PNG and compared pixel by
 * pixel at the places the layout gives, so drawing and layout must agree. The large design is
 * checked by its layout alone, for how it splits into boards and fits the page.
 */
#include "game/art/BeadPattern.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/render/Png.h"

namespace {

using engine::Rgba8;

// The three colours are there whatever the grid uses, in letter order, so a letter's distance from
// 'A' is its index.
game::LevelDefinition design(std::vector<std::string> grid) {
  game::LevelDefinition level;
  level.title = "Café";
  level.grid = std::move(grid);
  level.colours = {{'A', "Red", {0.86f, 0.18f, 0.20f}},
                   {'B', "Black", {0.12f, 0.12f, 0.14f}},
                   {'C', "Yellow", {0.98f, 0.82f, 0.20f}}};
  return level;
}

// The pattern as a printer gets it: written to PNG and read back.
engine::Texture printed(const game::LevelDefinition& level) {
  engine::Log log;
  const std::optional<engine::Texture> page = game::drawBeadPattern(level, log);
  // Google Test allows ASSERT only in functions that return void, so a failure here is noted and
  // an empty texture returned; the caller's size check then stops the test.
  EXPECT_TRUE(page) << (log.lines().empty() ? "" : log.lines().back().text);
  if (!page) return {};
  const std::optional<engine::Texture> read = engine::decodePng(engine::encodePng(*page), "pattern.png", log);
  EXPECT_TRUE(read);
  return read ? *read : engine::Texture{};
}

// The pixels of a cell that differ from its bead's colour: the symbol drawn on it.
std::vector<bool> inkOf(const engine::Texture& page, const game::PagePixels& cell, Rgba8 bead) {
  std::vector<bool> ink;
  for (int y = cell.y; y < cell.y + cell.height; ++y) {
    for (int x = cell.x; x < cell.x + cell.width; ++x) ink.push_back(page.pixel(x, y) != bead);
  }
  return ink;
}

TEST(BeadPattern, ASmallDesignIsOneBoardWithEachBeadsColourAndSymbolAndBoldLinesEveryTenCells) {
  // 12 x 3: a red band, a black one with a clear cell and yellow dots.
  const game::LevelDefinition level = design({"AAAAAAAAAAAA", "BBBB.BBBBBBB", "CACACACACACA"});
  const game::BeadPatternLayout layout = game::layoutBeadPattern(level);
  ASSERT_EQ(layout.boards.size(), 1u);
  EXPECT_EQ(layout.columns, 12);
  EXPECT_EQ(layout.rows, 3);
  ASSERT_EQ(layout.legend.size(), 3u);
  // Red has the 12 beads of the first row and 6 of the third; black has 11, as its row has one
  // gap.
  const std::vector<std::pair<std::string, int>> legend = {{"Red", 18}, {"Black", 11}, {"Yellow", 6}};
  for (std::size_t i = 0; i < legend.size(); ++i) {
    EXPECT_EQ(layout.legend[i].symbol, static_cast<char>('A' + i));
    EXPECT_EQ(layout.legend[i].name, legend[i].first);
    EXPECT_EQ(layout.legend[i].beads, legend[i].second);
  }

  const engine::Texture page = printed(level);
  ASSERT_EQ(page.width(), game::kPatternPageWidth);
  ASSERT_EQ(page.height(), game::kPatternPageHeight);
  const auto beadColour = [&](char key) {
    return key == '.' ? Rgba8{255, 255, 255, 255}
                      : Rgba8::fromColor(engine::Vec4(level.colours[static_cast<std::size_t>(key - 'A')].rgb, 1.0f));
  };
  // Collects the different drawings seen for each letter; one entry means that all its beads look
  // alike.
  std::map<char, std::set<std::vector<bool>>> symbols;
  for (int row = 0; row < layout.rows; ++row) {
    for (int column = 0; column < layout.columns; ++column) {
      SCOPED_TRACE(std::to_string(column) + ", " + std::to_string(row));
      const char key = level.grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      const auto cell = layout.cell(column, row);
      ASSERT_TRUE(cell);
      EXPECT_EQ(page.pixel(cell->x, cell->y), beadColour(key)) << "the bead's colour at the cell's corner";
      const std::vector<bool> ink = inkOf(page, *cell, beadColour(key));
      const bool drawn = std::find(ink.begin(), ink.end(), true) != ink.end();
      EXPECT_EQ(drawn, key != '.') << "a symbol on every bead, none on an empty cell";
      if (drawn) symbols[key].insert(ink);
    }
  }
  // Must stop the test on failure: indexing a missing letter below would add an empty set and then
  // read its first element.
  ASSERT_EQ(symbols.size(), 3u);
  for (const auto& [key, drawn] : symbols) EXPECT_EQ(drawn.size(), 1u) << key << " is drawn the same everywhere";
  EXPECT_NE(*symbols['A'].begin(), *symbols['C'].begin()) << "each colour its own symbol";

  // Between columns 9 and 10 the line is bold (three dark pixels), between 8 and 9 thin.
  const game::PagePixels& grid = layout.boards[0].grid;
  const int y = layout.cell(0, 0)->y + 2;  // in the red row
  // The red bead is about (219, 46, 51), so its green alone would pass as dark; it is the red
  // channel that tells line from bead.
  const auto dark = [&](int x) { return page.pixel(x, y).r < 60 && page.pixel(x, y).g < 60; };
  const int bold = grid.x + 10 * layout.cellPixels;
  EXPECT_TRUE(dark(bold - 1) && dark(bold) && dark(bold + 1));
  const int thin = grid.x + 9 * layout.cellPixels;
  // Only the pixels on either side are tested: they must not be dark, so the line is at most one
  // pixel wide there.
  EXPECT_FALSE(dark(thin - 1) || dark(thin + 1));
}

TEST(BeadPatternLayout, ALargeDesignIsSplitIntoPegboardsOfTwentyNineThatAllFitTheA4Page) {
  // 40 x 36 with the bottom-right corner empty, which needs no board of its own.
  std::vector<std::string> grid(36, std::string(40, 'A'));
  // Rows 29 to 35 stop after 29 characters, and cells past a row's end count as empty.
  for (int row = 29; row < 36; ++row) grid[static_cast<std::size_t>(row)] = std::string(29, 'B');
  const game::BeadPatternLayout layout = game::layoutBeadPattern(design(grid));
  ASSERT_EQ(layout.boards.size(), 3u);
  // First column, first row, columns, rows: 40 splits into 29 + 11 and 36 into 29 + 7, across
  // first and then down.
  const std::vector<std::array<int, 4>> boards = {{0, 0, 29, 29}, {29, 0, 11, 29}, {0, 29, 29, 7}};
  for (std::size_t b = 0; b < boards.size(); ++b) {
    SCOPED_TRACE("board " + std::to_string(b + 1));
    const auto& board = layout.boards[b];
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((std::array{board.firstColumn, board.firstRow, board.columns, board.rows}), boards[b]);
    EXPECT_GT(board.label.height, 0) << "several boards are named";
    EXPECT_GE(board.grid.x, 0);
    EXPECT_LE(board.grid.x + board.grid.width, game::kPatternPageWidth);
    EXPECT_LT(board.grid.y + board.grid.height, layout.legend.front().swatch.y) << "above the legend";
  }
  EXPECT_GE(layout.cellPixels, 20) << "big enough to read a symbol off";
  EXPECT_GT(layout.boards[1].grid.x, layout.boards[0].grid.x + layout.boards[0].grid.width) << "a gap between boards";
  // 841 + 319 + 203 = 1363 beads, so no bead is lost or counted twice at a seam between boards.
  EXPECT_EQ(layout.legend[0].beads + layout.legend[1].beads, 29 * 29 + 11 * 29 + 29 * 7);
  EXPECT_FALSE(layout.cell(35, 33)) << "the empty corner is on no board";
  EXPECT_LE(layout.total.y + layout.total.height, game::kPatternPageHeight - 50) << "inside the printer's margin";
}

}  // namespace
