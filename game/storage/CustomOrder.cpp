/*
 * Carries the custom order through two files: a picture is imported and written as the waiting
 * level, read back when an order is wanted, and renamed to the won file once it is won. Reading
 * tries the waiting file first and falls back to the won one, and sets aside a file that does not
 * parse on the way. Nothing is kept in memory between calls, so the files are the whole record.
 */
#include "game/storage/CustomOrder.h"

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/art/ArtImport.h"
#include "game/levelfiles/LevelFile.h"
#include "game/levelfiles/LevelFileWriter.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DamagedName.h"
#include "platform/storage/FileKind.h"

namespace game {
namespace {

// An order that cannot be played would come back at every start and stand in the campaign's way:
// it goes aside, kept as it was, with one line.
void setAside(const std::filesystem::path& file, const std::vector<std::string>& faults, engine::Log& log) {
  const std::string why = fmt::format("{} fault{}, the first: {}", faults.size(), faults.size() == 1 ? "" : "s",
                                      faults.empty() ? std::string() : faults.front());
  const std::optional<std::filesystem::path> damaged = engine::freeDamagedName(file);
  // No value means the file was moved; a text is the reason it was not. `damaged` is dereferenced
  // below only in the first case, which needs a free name to have been found.
  const std::optional<std::string> fault =
      damaged ? engine::moveFileAtomically(file, *damaged) : "there are too many damaged copies beside it";
  if (!fault) {
    log.error(fmt::format("{}: cannot be played ({}); set it aside as {}", file.string(), why, damaged->string()));
  } else if (!fault->empty()) {
    log.error(fmt::format("{}: cannot be played ({}), nor set aside ({})", file.string(), why, *fault));
  }
}

std::optional<LevelDefinition> readLevel(const engine::DataFolder& folder, std::string_view name, engine::Log& log) {
  const auto path = folder.file(name);
  if (!path) return std::nullopt;
  const auto bytes = engine::readWholeFile(*path, kMaxLevelFileBytes, log, engine::Links::Refuse);
  if (!bytes) return std::nullopt;
  const std::string text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  LevelFileResult result = parseLevelFile(text, path->string());
  // Only a file that was read but gave no level is set aside; one that could not be read stays
  // where it is.
  if (!result.level) setAside(*path, result.faults, log);
  return std::move(result.level);
}

}  // namespace

std::string placeCustomOrder(std::span<std::byte> picture, std::string_view source, const engine::DataFolder& folder,
                             engine::Log& log) {
  ArtImportOptions options;
  options.maxWidth = kCustomOrderSide;
  options.maxHeight = kCustomOrderSide;
  options.mostColours = kCustomOrderColours;
  options.title = "Your picture";
  const ArtImportResult imported = importArt(picture, options);
  if (!imported.level) {
    // The log gets the whole fault, the caller the part before the first semicolon: "too wide;
    // crop it" would come back as "too wide", and a fault without a semicolon comes back whole.
    log.error(std::string(source) + ": " + imported.fault);
    // The reason without the advice after it.
    return imported.fault.substr(0, imported.fault.find(';'));
  }
  const std::string text = writeLevelFile(*imported.level);
  const auto path = folder.file(kCustomOrderFile);
  if (path && engine::writeFileAtomically(*path, std::as_bytes(std::span(text)), log)) return {};
  return "it cannot be kept on this device";
}

std::optional<CustomOrder> readCustomOrder(const engine::DataFolder& folder, engine::Log& log) {
  // A waiting file that fails to parse is dealt with inside readLevel, and the won order is then
  // tried instead.
  if (auto waiting = readLevel(folder, kCustomOrderFile, log)) return CustomOrder{std::move(*waiting), true};
  if (auto won = readLevel(folder, kWonCustomOrderFile, log)) return CustomOrder{std::move(*won), false};
  return std::nullopt;
}

void customOrderWon(const engine::DataFolder& folder, engine::Log& log) {
  const auto waiting = folder.file(kCustomOrderFile);
  const auto won = folder.file(kWonCustomOrderFile);
  if (!waiting || !won) return;
  // One rename records the win, so the order is never both waiting and won, nor neither.
  const std::optional<std::string> fault = engine::moveFileAtomically(*waiting, *won);
  if (!fault || fault->empty()) return;
  // The art cannot hang in the gallery, but the order is still never played again.
  std::error_code error;
  // The kind is tested first because filesystem::remove would also delete an empty directory or a
  // link. The error_code overload returns false on failure instead of throwing.
  if (!engine::nonRegularKind(*waiting) && std::filesystem::remove(*waiting, error)) {
    log.error(fmt::format("{}: the won order cannot be kept ({}); removed it so it is not played again",
                          waiting->string(), *fault));
  } else {
    log.error(fmt::format("{}: the won order can be neither kept ({}) nor removed, so it may be offered again",
                          waiting->string(), *fault));
  }
}

}  // namespace game
