/*
 * Chooses between a folder's level files and the built-in levels.
 */
#include "app/session/LevelSource.h"

namespace app {

game::LevelLibrary loadLevels(const AppOptions& options) {
  return options.levelsDir ? game::loadLevelFolder(*options.levelsDir) : game::loadBuiltInLevels();
}

}  // namespace app
