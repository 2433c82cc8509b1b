#include "game/storage/SaveSystem.h"

#include <fmt/format.h>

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

bool fileExists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::exists(file, error);
}

}  // namespace

void SaveSystem::SaveData(engine::Services& services, const GameData& data) {
  const std::optional<std::filesystem::path> file = saveFile(services);
  if (!file) return;
  // The painted art of a player who deleted the folder mid-level still has a place to go.
  dataFolder(services)->remakeIfRemoved(services.lent<engine::Log>());
  engine::writeFileAtomically(*file, game_data_format::encode(data), services.lent<engine::Log>());
}

std::optional<GameData> SaveSystem::GetData(engine::Services& services) {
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
  if (!decoded.record) {
    services.lent<engine::Log>().info(fmt::format("{}: not a saved design, {}", file->string(), decoded.fault));
  }
  return std::move(decoded.record);
}

bool SaveSystem::HasData(engine::Services& services) {
  const engine::DataFolder* folder = dataFolder(services);
  if (!folder) return false;
  services.lent<engine::Log>().info(folder->path().string());
  return fileExists(*folder->file(kFileName));
}

void SaveSystem::DeleteData(engine::Services& services) {
  if (!HasData(services)) return;
  const std::optional<std::filesystem::path> file = saveFile(services);  // there is a folder, HasData found it
  // Only a save the game wrote goes; whatever else is in its place was never one.
  if (const std::optional<std::string_view> kind = file ? engine::nonRegularKind(*file) : std::nullopt) {
    services.lent<engine::Log>().info(
        fmt::format("{}: is {}, not a save, so it is left in place", file->string(), *kind));
    return;
  }
  std::error_code error;
  if (file && !std::filesystem::remove(*file, error) && error) {
    services.lent<engine::Log>().info(fmt::format("{}: cannot be deleted ({})", file->string(), error.message()));
  }
}

}  // namespace game
