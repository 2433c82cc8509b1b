#pragma once

#include "app/session/AppOptions.h"
#include "game/levelfiles/LevelLibrary.h"

namespace app {

// The levels a run plays: the files of --levels-dir when given, else the built-in list.
game::LevelLibrary loadLevels(const AppOptions& options);

}  // namespace app
