#include "app/desktop/FileStores.h"

#include <fmt/format.h>

#include "app/session/AppName.h"
#include "platform/analytics/JsonLinesAnalytics.h"
#include "platform/backends/sdl/UserDataFolder.h"
#include "platform/backends/sqlite/SqlitePreferenceStore.h"
#include "platform/storage/AppDataFolder.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DataFolderFileOffer.h"

namespace app {
namespace {

constexpr std::string_view kPreferenceFile = "prefs.sqlite3";
constexpr std::string_view kAnalyticsFile = "analytics.jsonl";

}  // namespace

std::optional<engine::FileLock> claimDataFolder(AppOptions& options, std::ostream& err) {
  std::filesystem::path chosen = options.dataDir;
  // The window asks SDL for the user's folder, the headless mode the environment (the same on Linux).
  if (chosen.empty() && !options.headless) chosen = engine::sdlUserDataFolder(kAppName).value_or("");
  // openFileStores says what is wrong with a folder that cannot be opened; this only finds it.
  engine::Log quiet;
  const auto folder = engine::DataFolder::open(chosen, kAppName, quiet);
  if (!folder) return engine::FileLock();
  options.dataDir = folder->path().string();
  engine::FileLock lock = folder->claim();
  if (lock.state() == engine::FileLock::State::HeldByAnother) {
    err << fmt::format("beadshop: the game is already running on the data folder {}\n", folder->path().string());
    return std::nullopt;
  }
  return lock;
}

void openFileStores(engine::Engine& engine, const AppOptions& options) {
  const auto folder = engine::DataFolder::open(options.dataDir, kAppName, engine.log());
  if (!folder) return;
  if (const int removed = engine::removeStaleTemporaryFiles(folder->path()); removed > 0) {
    engine.log().info(
        fmt::format("{}: removed {} temporary files left by an interrupted run", folder->path().string(), removed));
  }
  engine.services().provide(std::make_unique<engine::AppDataFolder>(*folder));
  engine.services().provide<engine::FileOffer>(std::make_unique<engine::DataFolderFileOffer>(*folder));
  engine.services().provide<engine::Analytics>(
      std::make_unique<engine::JsonLinesAnalytics>(*folder->file(kAnalyticsFile), engine.log()));
  engine.services().provide(engine::SqlitePreferenceStore::open(*folder->file(kPreferenceFile), engine.log()));
}

}  // namespace app
