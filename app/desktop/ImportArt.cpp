/*
 * Imports a picture as a level file, and on request also writes a printable bead pattern. The
 * picture is read into memory, converted by importArt, turned into level text and written
 * atomically; the pattern is drawn from the same converted level. Storage helpers report into a
 * local log, whose last line becomes the error message. Every failure prints one message and
 * returns 1.
 */
#include "app/desktop/ImportArt.h"

#include <filesystem>

#include "game/art/ArtImport.h"
#include "game/art/BeadPattern.h"
#include "game/levelfiles/LevelFileWriter.h"
#include "platform/core/Log.h"
#include "platform/render/Png.h"
#include "platform/storage/AtomicFile.h"

namespace app {
namespace {

// The last line the storage helpers logged, which already names the file and the fault.
std::string lastLine(const engine::Log& log, const std::string& fallback) {
  // The fallback covers a helper that failed without logging anything.
  return log.lines().empty() ? fallback : log.lines().back().text;
}

// "night_owl" reads as "Night owl": file names stand in for the spaces a title has.
std::string titleFrom(const std::filesystem::path& picture) {
  std::string title = picture.stem().string();
  for (char& c : title) {
    if (c == '_' || c == '-') c = ' ';
  }
  // Only a to z are raised, by plain arithmetic that does not depend on the locale; a title
  // starting with a digit or a non-ASCII letter stays as it is.
  if (!title.empty() && title[0] >= 'a' && title[0] <= 'z') title[0] = static_cast<char>(title[0] - 'a' + 'A');
  return title;
}

}  // namespace

int importArtFile(const AppOptions& options, std::ostream& out, std::ostream& err) {
  const std::filesystem::path picture = *options.importArt;
  // Without --out the level goes beside the picture: "art/night_owl.png" gives
  // "art/night_owl.toml". The extension is replaced on a copy, so picture keeps its own.
  const std::filesystem::path target =
      options.out ? std::filesystem::path(*options.out) : std::filesystem::path(picture).replace_extension(".toml");
  // The level text would take the picture's place, however the two paths are written.
  if (std::error_code error; std::filesystem::equivalent(picture, target, error)) {
    err << "beadshop: " << target.string()
        << ": is the picture being imported; give the level file another name with --out\n";
    return 1;
  }
  engine::Log log;
  std::optional<std::vector<std::byte>> bytes = engine::readWholeFile(picture, game::kMaxPictureBytes, log);
  if (!bytes) {
    err << "beadshop: " << lastLine(log, picture.string() + ": no such file") << '\n';
    return 1;
  }
  game::ArtImportOptions import;
  import.colours = options.colours.value_or(0);
  // A size given by the user also sets fillBox; without one the importer's default box stands.
  if (options.size) {
    import.maxWidth = options.size->first;
    import.maxHeight = options.size->second;
    import.fillBox = true;
  }
  // Values that were not given keep the defaults of ArtImportOptions, so the importer can tell
  // them from a chosen 0.
  if (options.dither) import.dither = *options.dither;
  if (options.minShare) import.minShare = *options.minShare;
  import.title = titleFrom(picture);
  const game::ArtImportResult result = game::importArt(*bytes, import);
  // No level means the picture made no design, and fault says why; nothing has been written by
  // then.
  if (!result.level) {
    err << "beadshop: " << picture.string() << ": " << result.fault << '\n';
    return 1;
  }
  // Kept in a variable because the write below only views its bytes.
  const std::string text = game::writeLevelFile(*result.level);
  if (!engine::writeFileAtomically(target, std::as_bytes(std::span(text)), log)) {
    err << "beadshop: " << lastLine(log, target.string() + ": cannot be written") << '\n';
    return 1;
  }
  // Takes the longest row, as rows may differ in length: two rows of 12 and 10 cells are reported
  // as 12 x 2.
  std::size_t width = 0;
  for (const auto& row : result.level->grid) width = std::max(width, row.size());
  out << "wrote " << target.string() << ": " << width << " x " << result.level->grid.size() << ", "
      << result.level->colours.size() << " colours (";
  for (std::size_t i = 0; i < result.level->colours.size(); ++i)
    out << (i ? ", " : "") << result.level->colours[i].name;
  out << "), read as " << (result.pixelArt ? "pixel art" : "a photo");
  // Prints the strength the import reports, which may be its own choice and not the user's.
  if (result.dither > 0.0f) out << ", dithered at " << result.dither;
  out << '\n';
  if (options.pattern) {
    const std::filesystem::path pattern = *options.pattern;
    const std::optional<engine::Texture> page = game::drawBeadPattern(*result.level, log);
    // The page is tested first, so it is never encoded when drawing failed. A failure here returns
    // 1 although the level file is already written and stays.
    if (!page || !engine::writeFileAtomically(pattern, engine::encodePng(*page), log)) {
      err << "beadshop: " << lastLine(log, pattern.string() + ": cannot be written") << '\n';
      return 1;
    }
    out << "wrote " << pattern.string() << ": the printable pattern\n";
  }
  return 0;
}

}  // namespace app
