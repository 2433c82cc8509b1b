// The level file parser over arbitrary text, as loadLevelFile hands it a file within its size bound.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzFolder.h"
#include "game/levelfiles/LevelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Returning -1 tells libFuzzer to keep the input out of its corpus, so it does not collect
  // oversized files.
  if (size > game::kMaxLevelFileBytes) return -1;  // refused unread by loadLevelFile
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string fileName = "fuzz.toml";

  const game::LevelFileResult result = game::parseLevelFile(text, fileName);
  // Both sides are true for a parsed level and both false for a refused one; a level with faults,
  // or neither, makes them differ.
  fuzz::require(result.level.has_value() == result.faults.empty(), "a level or its faults, never both or neither");
  for (const std::string& fault : result.faults) {
    fuzz::require(fault.starts_with(fileName + ":"), "a fault names the file and line");
    fuzz::require(fault.find_first_of("\n\r") == std::string::npos, "a fault is one line");
  }
  // A refused file is a valid outcome: its fault messages have been checked and there is no level
  // to inspect.
  if (!result.level) return 0;

  const game::LevelDefinition& level = *result.level;
  fuzz::require(!level.colours.empty() && level.colours.size() <= game::kMaxColours, "a level has 1 to 8 colours");
  fuzz::require(level.machines.size() == level.colours.size(), "a level has one machine per colour");
  fuzz::require(level.coins.size() <= game::kMaxCoins, "a level has at most the coins allowed");
  fuzz::require(!level.grid.empty() && level.grid.size() <= game::kMaxGridSide, "the grid has rows within bounds");
  for (const std::string& row : level.grid) {
    fuzz::require(row.size() <= game::kMaxGridSide, "a grid row is within bounds");
    fuzz::require(std::all_of(row.begin(), row.end(),
                              [&](char key) {
                                // The letters in use run from 'A' for as many colours as the level
                                // has: with 3 colours, 'A' to 'C' pass and 'D' fails. The bound on
                                // colours checked above keeps this sum small enough for a char.
                                return key == '.' ||
                                       (key >= 'A' && key < static_cast<char>('A' + level.colours.size()));
                              }),
                  "the grid holds only '.' and the level's letters");
  }
  const std::vector<int> counts = level.tileCounts();
  // A colour that is listed but has no tile in the grid would show here as a count of 0.
  fuzz::require(std::all_of(counts.begin(), counts.end(), [](int n) { return n > 0; }),
                "every colour is in the design");
  return 0;
}
