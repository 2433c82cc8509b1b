#include "game/storage/CustomOrder.h"

#include <filesystem>
#include <string>

#include "game/art/ArtImport.h"
#include "game/levelfiles/LevelFile.h"
#include "game/levelfiles/LevelFileWriter.h"
#include "platform/storage/AtomicFile.h"

namespace game {
namespace {

std::optional<LevelDefinition> readLevel(const engine::DataFolder& folder, std::string_view name, engine::Log& log) {
  const auto path = folder.file(name);
  if (!path) return std::nullopt;
  const auto bytes = engine::readWholeFile(*path, kMaxLevelFileBytes, log);
  if (!bytes) return std::nullopt;
  const std::string text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  LevelFileResult result = parseLevelFile(text, path->string());
  for (const auto& fault : result.faults) log.error(fault);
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
  if (auto waiting = readLevel(folder, kCustomOrderFile, log)) return CustomOrder{std::move(*waiting), true};
  if (auto won = readLevel(folder, kWonCustomOrderFile, log)) return CustomOrder{std::move(*won), false};
  return std::nullopt;
}

void customOrderWon(const engine::DataFolder& folder, engine::Log& log) {
  const auto waiting = folder.file(kCustomOrderFile);
  const auto won = folder.file(kWonCustomOrderFile);
  if (!waiting || !won) return;
  const auto bytes = engine::readWholeFile(*waiting, kMaxLevelFileBytes, log);
  if (!bytes || !engine::writeFileAtomically(*won, *bytes, log)) return;
  std::error_code error;
  if (!std::filesystem::remove(*waiting, error) && error) {
    log.error(waiting->string() + ": cannot be removed (" + error.message() + ")");
  }
}

}  // namespace game
