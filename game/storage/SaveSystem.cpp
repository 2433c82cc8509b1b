#include "game/storage/SaveSystem.h"

#include <fmt/format.h>

#include <cassert>
#include <filesystem>
#include <system_error>

#include "game/storage/GameDataFormat.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/storage/AppDataFolder.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FileKind.h"

namespace game {
namespace {

constexpr std::string_view kFileName = "Data.dat";
// Far above any design's worth of tiles; a larger file is not ours and is refused unread.
constexpr std::size_t kMaxFileBytes = 1 << 20;

const engine::DataFolder* dataFolder(engine::Services& services) {
  const engine::DataFolder* folder = services.get<engine::AppDataFolder>().folder();
  if (!folder)
    services.lent<engine::Log>().info(fmt::format("{}: no data folder, nothing is saved or loaded", kFileName));
  return folder;
}

std::optional<std::filesystem::path> saveFile(engine::Services& services) {
  const engine::DataFolder* folder = dataFolder(services);
  if (!folder) return std::nullopt;
  return folder->file(kFileName);
}

// The error_code overload does not throw on a file system error; a file whose state cannot be
// queried counts as missing.
bool fileExists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::exists(file, error);
}

// The records of an existing file, read without a word: what a damaged file held is lost anyway,
// and the load that found it has said so.
std::vector<GameData> keptRecords(const std::filesystem::path& file) {
  if (!fileExists(file)) return {};
  engine::Log quiet;
  const std::optional<std::vector<std::byte>> bytes =
      engine::readWholeFile(file, kMaxFileBytes, quiet, engine::Links::Refuse);
  if (!bytes) return {};
  game_data_format::Decoded decoded = game_data_format::decode(*bytes);
  return decoded.records ? std::move(*decoded.records) : std::vector<GameData>{};
}

// Whether `record` is the one kept for `level`: saved for it, or from a file that names no level.
bool isOf(const GameData& record, int level) { return !record.savedFor || record.savedFor->level == level; }

void write(engine::Services& services, const std::filesystem::path& file, const std::vector<GameData>& records) {
  engine::Log& log = services.lent<engine::Log>();
  if (records.empty()) {
    // Only a save the game wrote goes; whatever else is in its place was never one.
    if (const std::optional<std::string_view> kind = engine::nonRegularKind(file)) {
      log.info(fmt::format("{}: is {}, not a save, so it is left in place", file.string(), *kind));
      return;
    }
    std::error_code error;
    if (!std::filesystem::remove(file, error) && error) {
      log.info(fmt::format("{}: cannot be deleted ({})", file.string(), error.message()));
    }
    return;
  }
  engine::writeFileAtomically(file, game_data_format::encode(records), log);
}

}  // namespace

void SaveSystem::SaveData(engine::Services& services, const GameData& data) {
  assert(data.savedFor && "a saved record names the level it was saved for");
  const std::optional<std::filesystem::path> file = saveFile(services);
  if (!file) return;
  // The painted art of a player who deleted the folder mid-level still has a place to go.
  dataFolder(services)->remakeIfRemoved(services.lent<engine::Log>());
  std::vector<GameData> records = keptRecords(*file);
  std::erase_if(records, [&data](const GameData& record) { return isOf(record, data.savedFor->level); });
  records.push_back(data);
  write(services, *file, records);
}

std::optional<std::vector<GameData>> SaveSystem::GetData(engine::Services& services) {
  const std::optional<std::filesystem::path> file = saveFile(services);
  if (!file) return std::nullopt;
  if (!fileExists(*file)) {
    services.lent<engine::Log>().error("File missing");
    return std::nullopt;
  }
  const std::optional<std::vector<std::byte>> bytes =
      engine::readWholeFile(*file, kMaxFileBytes, services.lent<engine::Log>(), engine::Links::Refuse);
  if (!bytes) return std::nullopt;
  game_data_format::Decoded decoded = game_data_format::decode(*bytes);
  if (!decoded.records) {
    services.lent<engine::Log>().info(fmt::format("{}: not a saved design, {}", file->string(), decoded.fault));
  }
  return std::move(decoded.records);
}

bool SaveSystem::HasData(engine::Services& services) {
  const engine::DataFolder* folder = dataFolder(services);
  if (!folder) return false;
  services.lent<engine::Log>().info(folder->path().string());
  return fileExists(*folder->file(kFileName));
}

void SaveSystem::DeleteData(engine::Services& services, int level) {
  if (!HasData(services)) return;
  const std::optional<std::filesystem::path> file = saveFile(services);  // there is a folder, HasData found it
  if (!file) return;
  std::vector<GameData> records = keptRecords(*file);
  std::erase_if(records, [level](const GameData& record) { return isOf(record, level); });
  write(services, *file, records);
}

}  // namespace game
