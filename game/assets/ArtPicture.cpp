/*
 * Paints a level's letter grid into a texture, one solid square per tile, with the top grid row at
 * y 0. The widest row sets the width, so shorter rows leave their right end unpainted.
 */
#include "game/assets/ArtPicture.h"

#include <algorithm>

namespace game {

engine::Texture artPicture(const LevelDefinition& level, int pixelsPerTile) {
  std::size_t columns = 0;
  for (const auto& row : level.grid) columns = std::max(columns, row.size());
  const int width = static_cast<int>(columns) * pixelsPerTile;
  const int height = static_cast<int>(level.grid.size()) * pixelsPerTile;
  engine::Texture picture(width, height);
  for (std::size_t r = 0; r < level.grid.size(); ++r) {
    const std::string& row = level.grid[r];
    for (std::size_t c = 0; c < row.size(); ++c) {
      const int letter = row[c] - 'A';
      // 'A' is colour 0, so with three colours 'C' is painted while 'D' and '.' are skipped, and
      // their pixels keep what a new texture holds.
      if (letter < 0 || letter >= static_cast<int>(level.colours.size())) continue;
      const auto colour =
          engine::Rgba8::fromColor(engine::Vec4(level.colours[static_cast<std::size_t>(letter)].rgb, 1));
      // At 8 pixels per tile, column 2 of row 1 covers x 16 to 23 and y 8 to 15.
      for (int y = 0; y < pixelsPerTile; ++y) {
        for (int x = 0; x < pixelsPerTile; ++x) {
          picture.setPixel(static_cast<int>(c) * pixelsPerTile + x, static_cast<int>(r) * pixelsPerTile + y, colour);
        }
      }
    }
  }
  return picture;
}

}  // namespace game
