#pragma once

#include <string_view>
#include <vector>

namespace game {

// A level file compiled into the program: its path in the source tree and its text.
struct BuiltInLevel {
  std::string_view file;
  std::string_view text;
};

// In level order: entry i is level i.
const std::vector<BuiltInLevel>& builtInLevels();

}  // namespace game
