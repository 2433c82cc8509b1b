#pragma once

#include <optional>
#include <ostream>

#include "app/session/AppOptions.h"
#include "platform/engine/Engine.h"
#include "platform/storage/FileLock.h"

namespace app {

// One copy of the game per data folder: resolves the folder of the run (--data-dir, else the
// user's own for the mode) into `options` and locks it for as long as the result lives. Nothing,
// after one line to `err`, when another copy already runs there. A folder that cannot be opened or
// locked is not refused: the run then plays on whatever openFileStores manages.
std::optional<engine::FileLock> claimDataFolder(AppOptions& options, std::ostream& err);

// The desktop's stores: the data folder (--data-dir or the user's own), the SQLite preferences
// and the analytics file in it. Without a folder the run still plays, on preferences in memory and
// without a save file. Temporary files a killed run left there are removed first.
void openFileStores(engine::Engine& engine, const AppOptions& options);

}  // namespace app
