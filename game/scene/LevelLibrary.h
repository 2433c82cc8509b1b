#pragma once

#include <string>
#include <vector>

#include "game/scene/LevelDefinition.h"

namespace engine {
class Log;
}

namespace game {

struct LevelLibrary {
  std::vector<LevelDefinition> levels;  // the playable levels, in order
  std::vector<std::string> faults;      // "file:line: message" for every fault in every file
};

// Reads the built-in level files. Levels are numbered by position, so a broken file ends the list
// there: the levels before it stay playable and the game never sees a half-read level.
LevelLibrary loadBuiltInLevels();
// The same, writing each fault to the log as one line.
std::vector<LevelDefinition> loadBuiltInLevels(engine::Log& log);

}  // namespace game
