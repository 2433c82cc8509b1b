#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/levelfiles/LevelDefinition.h"

namespace engine {
class Log;
}

namespace game {

struct LevelLibrary {
  std::vector<LevelDefinition> levels;  // the playable levels, in order
  std::vector<std::string> faults;      // "file:line: message" for every fault in every file
  std::size_t files = 0;                // how many level files were read
};

// Reads the built-in level files. Levels are numbered by position, so a broken file ends the list
// there: the levels before it stay playable and the game never sees a half-read level.
LevelLibrary loadBuiltInLevels();
// The same, writing each fault to the log as one line.
std::vector<LevelDefinition> loadBuiltInLevels(engine::Log& log);

// Reads the levelNN.toml files of `folder` in the order of their numbers, which run from 00
// without a gap; other files are left alone. As with the built-in list, a broken or missing file
// ends the list there.
LevelLibrary loadLevelFolder(const std::filesystem::path& folder);
// The same, writing each fault to the log as one line.
std::vector<LevelDefinition> loadLevelFolder(const std::filesystem::path& folder, engine::Log& log);

}  // namespace game
