/*
 * Claims the run's data folder and opens the stores in it. claimDataFolder settles the path,
 * writes it back to the options and returns a DataFolderClaim, which registers a check that the
 * storage code asks before writing. openFileStores then opens the folder named in the options and
 * provides the services. The claim is reached through one pointer shared by the process, so it has
 * to stay alive as long as writes should be checked.
 */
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

// The claim the write check asks; one per process, as the process is one copy of the game.
DataFolderClaim* currentClaim = nullptr;

// With no claim alive every write is allowed.
bool claimAllows(const std::filesystem::path& file) { return currentClaim == nullptr || currentClaim->allows(file); }

}  // namespace

DataFolderClaim::DataFolderClaim(std::filesystem::path folder, engine::FileLock lock, std::ostream& err)
    : folder_(std::move(folder)), lock_(std::move(lock)), err_(err) {
  // Only a lock held at the start is watched; for any other state allows lets every write pass.
  checked_ = lock_.state() == engine::FileLock::State::Held;
  // The object registers its own address, so it must not move; this is why claimDataFolder hands
  // it out in a unique_ptr. A newer claim takes over from an older one.
  currentClaim = this;
  engine::setWriteCheck(claimAllows);
}

DataFolderClaim::~DataFolderClaim() {
  // If a newer claim has registered since, its check is left in place.
  if (currentClaim != this) return;
  engine::setWriteCheck(nullptr);
  currentClaim = nullptr;
}

bool DataFolderClaim::allows(const std::filesystem::path& file) {
  // Compares the file's parent path with folder_ as written, so the check covers files directly in
  // the folder.
  if (!checked_ || file.parent_path() != folder_) return true;
  // Losing the lock is final: later writes are refused without another renewal, and the message
  // appears once.
  if (lost_) return false;
  // Renewed at every checked write, so a lock file that was removed can be taken again before the
  // write goes on.
  if (lock_.renew()) return true;
  lost_ = true;
  if (lock_.state() == engine::FileLock::State::HeldByAnother) {
    err_ << fmt::format(
        "beadshop: another copy of the game has taken over the data folder {}; this one stops "
        "saving\n",
        folder_.string());
  } else {
    err_ << fmt::format("beadshop: {}: was removed and cannot be taken again; this copy stops saving\n",
                        lock_.file().string());
  }
  return false;
}

std::unique_ptr<DataFolderClaim> claimDataFolder(AppOptions& options, std::ostream& err) {
  std::filesystem::path chosen = options.dataDir;
  // The window asks SDL for the user's folder, the headless mode the environment (the same on Linux).
  if (chosen.empty() && !options.headless) chosen = engine::sdlUserDataFolder(kAppName).value_or("");
  // openFileStores says what is wrong with a folder that cannot be opened; this only finds it.
  engine::Log quiet;
  const auto folder = engine::DataFolder::open(chosen, kAppName, quiet);
  // The caller gets a claim object even when there is no folder, never a null pointer.
  if (!folder) return std::make_unique<DataFolderClaim>(std::filesystem::path(), engine::FileLock(), err);
  // The resolved path goes back into the options, so openFileStores opens the folder that was
  // claimed here.
  options.dataDir = folder->path().string();
  engine::FileLock lock = folder->claim();
  if (lock.state() == engine::FileLock::State::HeldByAnother) {
    err << fmt::format("beadshop: the game is already running on the data folder {}\n", folder->path().string());
  }
  if (lock.state() == engine::FileLock::State::NotAFile) {
    err << fmt::format(
        "beadshop: {}: is {} where the lock file belongs, so the game cannot tell whether another "
        "copy runs on this data folder; remove it to play\n",
        lock.file().string(), lock.kind());
  }
  // The messages above do not end the run themselves; the claim carries the lock's state, and
  // refusesTheRun gives the verdict.
  return std::make_unique<DataFolderClaim>(folder->path(), std::move(lock), err);
}

void openFileStores(engine::Engine& engine, const AppOptions& options) {
  const auto folder = engine::DataFolder::open(options.dataDir, kAppName, engine.log());
  if (!folder) return;
  // Done before any store below is opened, so none of their own files can be among those removed.
  if (const int removed = engine::removeStaleTemporaryFiles(folder->path()); removed > 0) {
    engine.log().info(
        fmt::format("{}: removed {} temporary files left by an interrupted run", folder->path().string(), removed));
  }
  engine.services().provide(std::make_unique<engine::AppDataFolder>(*folder));
  engine.services().provide<engine::FileOffer>(std::make_unique<engine::DataFolderFileOffer>(*folder));
  // The type argument provides the object as the Analytics interface instead of its concrete
  // class.
  engine.services().provide<engine::Analytics>(
      std::make_unique<engine::JsonLinesAnalytics>(*folder->file(kAnalyticsFile), engine.log()));
  engine.services().provide(engine::SqlitePreferenceStore::open(*folder->file(kPreferenceFile), engine.log()));
}

}  // namespace app
