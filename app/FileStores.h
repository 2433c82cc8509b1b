#pragma once

#include "app/CommandLine.h"
#include "platform/core/Engine.h"

namespace app {

// The desktop's stores: the data folder (--data-dir or the user's own), the SQLite preferences
// and the analytics file in it. Without a folder the run still plays, on preferences in memory and
// without a save file.
void openFileStores(engine::Engine& engine, const AppOptions& options);

}  // namespace app
