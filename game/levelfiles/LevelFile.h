#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levelfiles/LevelDefinition.h"

namespace game {

struct LevelFileResult {
  std::optional<LevelDefinition> level;  // set only when the file has no fault
  std::vector<std::string> faults;       // "file:line: message", one per fault found
};

inline constexpr int kMaxGridSide = 40;
inline constexpr int kMaxColours = 8;
inline constexpr std::size_t kMaxCoins = 64;
inline constexpr std::size_t kMaxLevelFileBytes = std::size_t{256} * 1024;

// Reads and checks a level file; never throws.
LevelFileResult parseLevelFile(std::string_view text, const std::string& fileName);
LevelFileResult loadLevelFile(const std::filesystem::path& path);

}  // namespace game
