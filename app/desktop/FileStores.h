#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "app/session/AppOptions.h"
#include "platform/engine/Engine.h"
#include "platform/storage/FileLock.h"

namespace app {

// This copy's hold on its data folder, the one copy of the game that may run there: while it
// lives, every write into the folder first checks that the folder's lock is still this copy's. A
// lock file (or the folder) removed meanwhile is made and taken again; one that another copy has
// put in its place ends this copy's saving, with one line, so it never overwrites that copy's
// progress. A folder that could not be locked at the start (read-only) is not checked.
class DataFolderClaim {
 public:
  DataFolderClaim(std::filesystem::path folder, engine::FileLock lock, std::ostream& err);
  ~DataFolderClaim();
  DataFolderClaim(const DataFolderClaim&) = delete;
  DataFolderClaim& operator=(const DataFolderClaim&) = delete;

  // True when `file` may be written: outside the folder, or while the lock is this copy's.
  bool allows(const std::filesystem::path& file);
  engine::FileLock::State state() const { return lock_.state(); }
  // True when the run must not go on: another copy holds the folder, or the lock cannot be told.
  bool refusesTheRun() const {
    return state() == engine::FileLock::State::HeldByAnother || state() == engine::FileLock::State::NotAFile;
  }

 private:
  std::filesystem::path folder_;
  engine::FileLock lock_;
  std::ostream& err_;
  bool checked_ = false;
  bool lost_ = false;
};

// Resolves the folder of the run (--data-dir, else the user's own for the mode) into `options`
// and claims it. The claim refuses the run, after one line to `err`, when another copy already runs
// there or something other than a regular file is where the lock file belongs. A folder that
// cannot be opened or locked is not refused: the run then plays on whatever openFileStores manages.
std::unique_ptr<DataFolderClaim> claimDataFolder(AppOptions& options, std::ostream& err);

// The desktop's stores: the data folder (--data-dir or the user's own), the SQLite preferences
// and the analytics file in it. Without a folder the run still plays, on preferences in memory and
// without a save file. Temporary files a killed run left there are removed first.
void openFileStores(engine::Engine& engine, const AppOptions& options);

}  // namespace app
