// The picture reader over arbitrary bytes: the rows it hands out, then the whole art importer on
// the same bytes, which must give a level the level loader accepts or one fault, never both.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "FuzzFolder.h"
#include "game/art/ArtImport.h"
#include "game/levelfiles/LevelFile.h"
#include "game/levelfiles/LevelFileWriter.h"
#include "platform/render/PngRows.h"

namespace {

// Checks the order of the reader's calls as they arrive: one size, then rows from 0 upwards. The
// totals it keeps let the caller tell a complete picture from one that stopped early.
struct CheckedRows : engine::PngRowSink {
  void size(int w, int h) override {
    fuzz::require(!sized, "the size is told once");
    fuzz::require(w >= 1 && h >= 1 && w <= game::kMaxPictureSide && h <= game::kMaxPictureSide, "the size is bounded");
    sized = true;
    width = w;
    height = h;
  }
  void row(int y, std::span<const engine::Rgba8> pixels) override {
    fuzz::require(sized, "rows come after the size");
    // The count of rows so far is also the next index expected, so after rows 0 and 1 only y = 2
    // passes; a skipped or repeated row fails.
    fuzz::require(y == rows && y < height, "rows come in order, within the height");
    fuzz::require(static_cast<int>(pixels.size()) == width, "a row is as wide as the picture");
    ++rows;
  }
  bool sized = false;
  int width = 0;
  int height = 0;
  int rows = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto* first = reinterpret_cast<const std::byte*>(data);
  std::vector<std::byte> file(first, first + size);
  CheckedRows rows;
  const engine::PngRowsResult read = engine::readPngRows(file, game::kMaxPictureSide, rows);
  // A picture of height 4 that stops after 3 rows must come with a fault, and so must one whose
  // size was never told.
  fuzz::require(read.fault.empty() == (rows.sized && rows.rows == rows.height),
                "every row is read or there is a fault");

  // Refilled so that the importer starts from the input bytes, whatever the first read did to the
  // buffer.
  file.assign(first, first + size);
  game::ArtImportOptions options;
  // Derives the option from the input's length, so a saved input replays the same way: 15 bytes
  // give 0, 16 give 2 and 20 give 6. A remainder of 1 becomes 0.
  options.colours = size % 7 < 2 ? 0 : static_cast<int>(size % 7);
  const game::ArtImportResult imported = game::importArt(file, options);
  fuzz::require(imported.level.has_value() == imported.fault.empty(), "a level or a fault, never both or neither");
  if (imported.level) {
    const game::LevelFileResult again = game::parseLevelFile(game::writeLevelFile(*imported.level), "imported.toml");
    fuzz::require(again.level.has_value(), "the level loader accepts every imported level");
  }
  return 0;
}
