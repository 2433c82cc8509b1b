/*
 * Lays a level's design out on one printable page and paints it into a texture. layoutBeadPattern
 * fixes the rectangles from the design alone, working inwards: title and summary from the top,
 * legend and total from the bottom, and the boards in the space left between. drawBeadPattern
 * takes those rectangles, loads a font for each of three text sizes and paints board by board,
 * then the legend. Cells are filled first, symbols go over them and the grid lines come last,
 * because the fills cover the pixels the lines run on.
 */
#include "game/art/BeadPattern.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/render/CieLab.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextLayout.h"

namespace game {
namespace {

constexpr int kMargin = 70;  // about 12 mm, inside what any printer reaches
constexpr int kTitlePixels = 44;
constexpr int kTextPixels = 26;
constexpr int kBoardGap = 26;
constexpr int kBoardLabelHeight = 32;
constexpr int kLegendRowHeight = 54;
constexpr int kLegendColumns = 2;
constexpr int kSwatchSide = 40;
// Keeps a small design from being blown up to the page: 10 cells across could take 110 pixels
// each, but get 56 and are centred instead.
constexpr int kMostCellPixels = 56;
constexpr int kBoldEvery = 10;

const engine::Rgba8 kPaper{255, 255, 255, 255};
const engine::Rgba8 kInk{25, 25, 28, 255};
const engine::Rgba8 kThinLine{150, 150, 155, 255};
const engine::Rgba8 kGreyText{110, 110, 115, 255};

// Rounds up for a of zero or more and b above zero: 29 cells need 1 board of 29, 30 cells need 2,
// and 0 colours need 0 legend rows.
int ceilDiv(int a, int b) { return (a + b - 1) / b; }

engine::Rgba8 opaque(engine::Vec3 rgb) { return engine::Rgba8::fromColor(engine::Vec4(rgb, 1.0f)); }

// Dark symbols on light beads, white ones on dark beads.
engine::Rgba8 symbolInk(engine::Vec3 rgb) { return engine::labFromSrgb(rgb).L > 55.0f ? kInk : kPaper; }

void fillRect(engine::Texture& page, int x, int y, int width, int height, engine::Rgba8 colour) {
  const int x0 = std::max(x, 0);
  const int y0 = std::max(y, 0);
  const int x1 = std::min(x + width, page.width());
  const int y1 = std::min(y + height, page.height());
  // A rectangle wholly off the page, or with no area, ends here, before an index into the page is
  // formed from its corner.
  if (x0 >= x1 || y0 >= y1) return;
  std::span<std::uint8_t> bytes = page.bytes();
  for (int row = y0; row < y1; ++row) {
    std::uint8_t* p =
        &bytes[(static_cast<std::size_t>(row) * static_cast<std::size_t>(page.width()) + static_cast<std::size_t>(x0)) *
               engine::Texture::kChannels];
    for (int column = x0; column < x1; ++column, p += engine::Texture::kChannels) {
      p[0] = colour.r;
      p[1] = colour.g;
      p[2] = colour.b;
      p[3] = colour.a;
    }
  }
}

// Lays `text` out in `box` with the font at its own size, so each glyph is copied pixel for pixel
// from the atlas, its coverage blending `colour` over the page.
void drawText(engine::Texture& page, const engine::Font& font, std::string_view text, const PagePixels& box,
              engine::TextAlignment alignment, engine::Rgba8 colour) {
  // The box sets only the origin and the space for alignment. Glyphs that overrun it are still
  // drawn, and are cut only at the page's edges.
  engine::TextLayout layout;
  const engine::Vec2 size(static_cast<float>(box.width), static_cast<float>(box.height));
  layout.layout(engine::RichText::parse(text), font, size, font.pixelHeight(), alignment, engine::Vec4(1.0f));
  const engine::Texture& atlas = font.atlas();
  std::span<std::uint8_t> bytes = page.bytes();
  for (const engine::GlyphQuad& quad : layout.quads()) {
    const int left = box.x + static_cast<int>(std::lround(quad.low.x));
    // The layout measures y upwards from the bottom of the box while page rows run downwards, so
    // the glyph's top is taken from the box height.
    const int top = box.y + static_cast<int>(std::lround(size.y - quad.high.y));
    const int width = static_cast<int>(std::lround(quad.high.x - quad.low.x));
    const int height = static_cast<int>(std::lround(quad.high.y - quad.low.y));
    // The atlas position is turned back into whole pixels. One atlas pixel then goes to one page
    // pixel, which holds only because the layout was given the font's own pixel height.
    const int u = static_cast<int>(std::lround(quad.uvTopLeft.x * static_cast<float>(atlas.width())));
    const int v = static_cast<int>(std::lround(quad.uvTopLeft.y * static_cast<float>(atlas.height())));
    for (int j = 0; j < height; ++j) {
      for (int i = 0; i < width; ++i) {
        const int x = left + i;
        const int y = top + j;
        if (x < 0 || y < 0 || x >= page.width() || y >= page.height()) continue;
        const unsigned coverage = atlas.pixel(u + i, v + j).a;
        if (coverage == 0) continue;
        std::uint8_t* p = &bytes[(static_cast<std::size_t>(y) * static_cast<std::size_t>(page.width()) +
                                  static_cast<std::size_t>(x)) *
                                 engine::Texture::kChannels];
        const auto blend = [&](std::uint8_t& channel, std::uint8_t ink) {
          // Adding 127 rounds to the nearest value instead of down. Ink 25 over paper 255 at
          // coverage 128 gives (3200 + 32385 + 127) / 255 = 140. The page's alpha is left as it
          // was.
          channel = static_cast<std::uint8_t>((ink * coverage + channel * (255u - coverage) + 127u) / 255u);
        };
        blend(p[0], colour.r);
        blend(p[1], colour.g);
        blend(p[2], colour.b);
      }
    }
  }
}

// The grid lines of one board: thin between cells, bold every ten cells from its corner and round
// its edge, so beads can be counted off the page as off the pegboard.
void drawBoardLines(engine::Texture& page, const BeadPatternLayout::Board& board, int cell) {
  const PagePixels& g = board.grid;
  // There is one line more than there are columns, the last closing the right edge. A full board
  // of 29 gets bold lines at 0, 10, 20 and 29.
  for (int c = 0; c <= board.columns; ++c) {
    const bool bold = c % kBoldEvery == 0 || c == board.columns;
    const int x = g.x + c * cell;
    if (bold) {
      // A bold line is 3 pixels wide, centred on the thin line's place, so it takes one pixel of
      // the cell before it. The 3 extra pixels of length let it meet the bold edge lines squarely
      // in the corners.
      fillRect(page, x - 1, g.y - 1, 3, board.rows * cell + 3, kInk);
    } else {
      fillRect(page, x, g.y, 1, board.rows * cell, kThinLine);
    }
  }
  for (int r = 0; r <= board.rows; ++r) {
    const bool bold = r % kBoldEvery == 0 || r == board.rows;
    const int y = g.y + r * cell;
    if (bold) {
      fillRect(page, g.x - 1, y - 1, board.columns * cell + 3, 3, kInk);
    } else {
      // Thin lines stop short of the bold ones, which stay solid.
      for (int c = 0; c < board.columns; ++c) {
        const int x = g.x + c * cell;
        fillRect(page, x + 2, y, cell - 3, 1, kThinLine);
      }
    }
  }
}

// Rows may be shorter than the design is wide, so a column past the end of its row counts as
// empty. The board's rows must lie within the grid.
bool holdsBeads(const LevelDefinition& level, const BeadPatternLayout::Board& board) {
  for (int r = board.firstRow; r < board.firstRow + board.rows; ++r) {
    const std::string& row = level.grid[static_cast<std::size_t>(r)];
    for (int c = board.firstColumn; c < board.firstColumn + board.columns; ++c) {
      if (static_cast<std::size_t>(c) < row.size() && row[static_cast<std::size_t>(c)] != '.') return true;
    }
  }
  return false;
}

}  // namespace

std::optional<PagePixels> BeadPatternLayout::cell(int column, int row) const {
  // Boards without beads are left out of the list, so a cell inside the design but on such a board
  // also gives nothing.
  for (const Board& board : boards) {
    if (column < board.firstColumn || row < board.firstRow || column >= board.firstColumn + board.columns ||
        row >= board.firstRow + board.rows)
      continue;
    // Leaves out the room of a bold line on either side, whether the line there is bold or thin.
    // With 26 pixel cells the inside starts 2 pixels in and is 23 wide, ending just before the
    // next bold line.
    return PagePixels{board.grid.x + (column - board.firstColumn) * cellPixels + 2,
                      board.grid.y + (row - board.firstRow) * cellPixels + 2, cellPixels - 3, cellPixels - 3};
  }
  return std::nullopt;
}

BeadPatternLayout layoutBeadPattern(const LevelDefinition& level) {
  BeadPatternLayout out;
  out.rows = static_cast<int>(level.grid.size());
  for (const auto& row : level.grid) out.columns = std::max(out.columns, static_cast<int>(row.size()));
  const int areaWidth = kPatternPageWidth - 2 * kMargin;
  out.title = {kMargin, kMargin, areaWidth, kTitlePixels + 12};
  out.summary = {kMargin, out.title.y + out.title.height, areaWidth, kTextPixels + 10};

  const std::vector<int> counts = level.tileCounts();
  const int legendRows = ceilDiv(static_cast<int>(level.colours.size()), kLegendColumns);
  // The extra row below the legend holds the total. Six colours make 3 rows, so the legend starts
  // at 1754 - 70 - 162 - 54 = 1468 and the total at 1630.
  const int legendTop = kPatternPageHeight - kMargin - legendRows * kLegendRowHeight - kLegendRowHeight;
  const int columnWidth = areaWidth / kLegendColumns;
  for (std::size_t i = 0; i < level.colours.size(); ++i) {
    const auto& colour = level.colours[i];
    // Entries run left to right, then down: entry 3 lands in the second column of the second row.
    const int x = kMargin + static_cast<int>(i) % kLegendColumns * columnWidth;
    const int y = legendTop + static_cast<int>(i) / kLegendColumns * kLegendRowHeight;
    BeadPatternLayout::LegendEntry entry;
    entry.symbol = colour.letter;
    entry.name = colour.name;
    entry.rgb = colour.rgb;
    entry.beads = i < counts.size() ? counts[i] : 0;
    entry.swatch = {x, y, kSwatchSide, kSwatchSide};
    entry.text = {x + kSwatchSide + 16, y, columnWidth - kSwatchSide - 24, kSwatchSide};
    out.legend.push_back(entry);
  }
  out.total = {kMargin, legendTop + legendRows * kLegendRowHeight, areaWidth, kSwatchSide};

  // An empty design keeps its title and legend but has no boards and a cell size of 0. Leaving
  // here also avoids dividing by zero below.
  if (out.columns == 0 || out.rows == 0) return out;
  const int across = ceilDiv(out.columns, kPegboardSide);
  const int down = ceilDiv(out.rows, kPegboardSide);
  const int labels = across * down > 1 ? kBoardLabelHeight : 0;
  const int areaTop = out.summary.y + out.summary.height + 24;
  const int areaHeight = legendTop - 30 - areaTop;
  // Gaps and labels come off before dividing, so the boards fit both ways. For 40 x 40 cells with
  // six colours there are 2 x 2 boards: the width allows (1100 - 26) / 40 = 26 pixels, the height
  // (1252 - 64 - 26) / 40 = 29, and the smaller is taken.
  out.cellPixels = std::min({kMostCellPixels, (areaWidth - (across - 1) * kBoardGap) / out.columns,
                             (areaHeight - down * labels - (down - 1) * kBoardGap) / out.rows});
  const int usedWidth = out.columns * out.cellPixels + (across - 1) * kBoardGap;
  const int usedHeight = out.rows * out.cellPixels + (down - 1) * kBoardGap + down * labels;
  const int left = kMargin + (areaWidth - usedWidth) / 2;
  const int top = areaTop + std::max(0, (areaHeight - usedHeight) / 2);
  for (int j = 0; j < down; ++j) {
    for (int i = 0; i < across; ++i) {
      BeadPatternLayout::Board board;
      board.firstColumn = i * kPegboardSide;
      board.firstRow = j * kPegboardSide;
      board.columns = std::min(kPegboardSide, out.columns - board.firstColumn);
      board.rows = std::min(kPegboardSide, out.rows - board.firstRow);
      // Earlier boards are full, so the offset is their cells plus one gap each. In the 40 x 40
      // design left is 87 and the second board starts at 87 + 29 * 26 + 26 = 867, with the 11
      // columns that remain.
      const int x = left + board.firstColumn * out.cellPixels + i * kBoardGap;
      const int y = top + board.firstRow * out.cellPixels + j * (kBoardGap + labels);
      board.label = {x, y, board.columns * out.cellPixels, labels};
      // The extra pixel is for the closing line at the right and bottom edges.
      board.grid = {x, y + labels, board.columns * out.cellPixels + 1, board.rows * out.cellPixels + 1};
      // A corner the design leaves empty needs no board.
      if (holdsBeads(level, board)) out.boards.push_back(board);
    }
  }
  return out;
}

std::optional<engine::Texture> drawBeadPattern(const LevelDefinition& level, engine::Log& log) {
  const BeadPatternLayout layout = layoutBeadPattern(level);
  // The symbol takes about six tenths of its cell, so 26 pixel cells get a 16 pixel font. The
  // lower bound also gives an empty design, whose cell size is 0, a size to load.
  const auto symbolPixels =
      static_cast<float>(std::clamp(static_cast<int>(std::lround(layout.cellPixels * 0.62)), 6, 36));
  const std::optional<engine::Font> title =
      engine::Font::load(engine::kDefaultFontFile, static_cast<float>(kTitlePixels), log);
  const std::optional<engine::Font> text =
      engine::Font::load(engine::kDefaultFontFile, static_cast<float>(kTextPixels), log);
  const std::optional<engine::Font> symbols = engine::Font::load(engine::kDefaultFontFile, symbolPixels, log);
  if (!title || !text || !symbols) return std::nullopt;

  engine::Texture page(kPatternPageWidth, kPatternPageHeight, kPaper);
  drawText(page, *title, level.title, layout.title, engine::TextAlignment::Left, kInk);
  const int beads = std::accumulate(layout.legend.begin(), layout.legend.end(), 0,
                                    [](int sum, const auto& entry) { return sum + entry.beads; });
  const auto boards = layout.boards.size();
  drawText(
      page, *text,
      fmt::format("{} × {} beads in {} colours, on {} pegboard{} of {} × {}; one square is one bead", layout.columns,
                  layout.rows, layout.legend.size(), boards, boards == 1 ? "" : "s", kPegboardSide, kPegboardSide),
      layout.summary, engine::TextAlignment::Left, kGreyText);

  for (std::size_t b = 0; b < layout.boards.size(); ++b) {
    const BeadPatternLayout::Board& board = layout.boards[b];
    // A single board has a label of height 0 and goes unnumbered. Otherwise numbers count the
    // boards kept, so they have no gaps where an empty board was dropped.
    if (board.label.height > 0)
      drawText(page, *text, fmt::format("Board {}", b + 1), board.label, engine::TextAlignment::Left, kInk);
    for (int r = 0; r < board.rows; ++r) {
      const std::string& row = level.grid[static_cast<std::size_t>(board.firstRow) + static_cast<std::size_t>(r)];
      for (int c = 0; c < board.columns; ++c) {
        const auto column = static_cast<std::size_t>(board.firstColumn) + static_cast<std::size_t>(c);
        const char key = column < row.size() ? row[column] : '.';
        // Letters must follow the order of level.colours: C picks entry 2. A character before A
        // goes negative and turns into a huge unsigned number, so the one range test rejects keys
        // on both sides.
        const auto index = static_cast<std::size_t>(key - 'A');
        if (key == '.' || index >= level.colours.size()) continue;
        const engine::Vec3 rgb = level.colours[index].rgb;
        const int x = board.grid.x + c * layout.cellPixels;
        const int y = board.grid.y + r * layout.cellPixels;
        fillRect(page, x, y, layout.cellPixels, layout.cellPixels, opaque(rgb));
        drawText(page, *symbols, std::string(1, key), {x, y, layout.cellPixels, layout.cellPixels},
                 engine::TextAlignment::Centre, symbolInk(rgb));
      }
    }
    drawBoardLines(page, board, layout.cellPixels);
  }

  for (const auto& entry : layout.legend) {
    const PagePixels& s = entry.swatch;
    // The ink rectangle shows as a 2 pixel frame round the smaller fill, which keeps a white
    // bead's swatch visible on the paper.
    fillRect(page, s.x, s.y, s.width, s.height, kInk);
    fillRect(page, s.x + 2, s.y + 2, s.width - 4, s.height - 4, opaque(entry.rgb));
    drawText(page, *text, std::string(1, entry.symbol), s, engine::TextAlignment::Centre, symbolInk(entry.rgb));
    drawText(page, *text, fmt::format("{}  {} bead{}", entry.name, entry.beads, entry.beads == 1 ? "" : "s"),
             entry.text, engine::TextAlignment::Left, kInk);
  }
  drawText(page, *text, fmt::format("{} beads in all", beads), layout.total, engine::TextAlignment::Left, kGreyText);
  return page;
}

}  // namespace game
