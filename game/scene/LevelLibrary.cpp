/*
 * Parses the built-in level files in order, gathering their faults, and keeps the levels up to the
 * first file that gives none.
 */
#include "game/scene/LevelLibrary.h"

#include "game/scene/BuiltInLevels.h"
#include "game/scene/LevelFile.h"
#include "platform/core/Log.h"

namespace game {

LevelLibrary loadBuiltInLevels() {
  LevelLibrary library;
  bool intact = true;
  for (const BuiltInLevel& file : builtInLevels()) {
    LevelFileResult result = parseLevelFile(file.text, std::string(file.file));
    library.faults.insert(library.faults.end(), result.faults.begin(), result.faults.end());
    // Once false it stays false, so later files are still parsed for their faults but add no
    // level.
    intact = intact && result.level.has_value();
    if (intact) library.levels.push_back(std::move(*result.level));
  }
  return library;
}

std::vector<LevelDefinition> loadBuiltInLevels(engine::Log& log) {
  LevelLibrary library = loadBuiltInLevels();
  for (const auto& fault : library.faults) log.error(fault);
  return std::move(library.levels);
}

}  // namespace game
