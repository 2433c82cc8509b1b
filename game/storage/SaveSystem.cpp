#include "game/storage/SaveSystem.h"

#include <fmt/format.h>

#include <filesystem>
#include <system_error>

#include "game/storage/GameDataFormat.h"
#include "platform/engine/Engine.h"
#include "platform/storage/AppDataFolder.h"
#include "platform/storage/AtomicFile.h"

namespace game {
namespace {

constexpr std::string_view kFileName = "Data.dat";
// Far above any design's worth of tiles; a larger file is not ours and is refused unread.
constexpr std::size_t kMaxFileBytes = 1 << 20;

const engine::DataFolder* dataFolder(engine::Engine& engine) {
  const engine::DataFolder* folder = engine.services().get<engine::AppDataFolder>().folder();
  if (!folder) engine.log().info(fmt::format("{}: no data folder, nothing is saved or loaded", kFileName));
  return folder;
}

std::optional<std::filesystem::path> saveFile(engine::Engine& engine) {
  const engine::DataFolder* folder = dataFolder(engine);
  if (!folder) return std::nullopt;
  return folder->file(kFileName);
}

bool fileExists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::exists(file, error);
}

}  // namespace

void SaveSystem::SaveData(engine::Engine& engine, const GameData& data) {
  const std::optional<std::filesystem::path> file = saveFile(engine);
  if (!file) return;
  // The painted art of a player who deleted the folder mid-level still has a place to go.
  dataFolder(engine)->remakeIfRemoved(engine.log());
  engine::writeFileAtomically(*file, game_data_format::encode(data), engine.log());
}

std::optional<GameData> SaveSystem::GetData(engine::Engine& engine) {
  const std::optional<std::filesystem::path> file = saveFile(engine);
  if (!file) return std::nullopt;
  if (!fileExists(*file)) {
    engine.log().error("File missing");
    return std::nullopt;
  }
  const std::optional<std::vector<std::byte>> bytes = engine::readWholeFile(*file, kMaxFileBytes, engine.log());
  if (!bytes) return std::nullopt;
  game_data_format::Decoded decoded = game_data_format::decode(*bytes);
  if (!decoded.record) {
    engine.log().info(fmt::format("{}: not a saved design, {}", file->string(), decoded.fault));
  }
  return std::move(decoded.record);
}

bool SaveSystem::HasData(engine::Engine& engine) {
  const engine::DataFolder* folder = dataFolder(engine);
  if (!folder) return false;
  engine.log().info(folder->path().string());
  return fileExists(*folder->file(kFileName));
}

void SaveSystem::DeleteData(engine::Engine& engine) {
  if (!HasData(engine)) return;
  const std::optional<std::filesystem::path> file = saveFile(engine);  // there is a folder, HasData found it
  std::error_code error;
  if (file && !std::filesystem::remove(*file, error) && error) {
    engine.log().info(fmt::format("{}: cannot be deleted ({})", file->string(), error.message()));
  }
}

}  // namespace game
