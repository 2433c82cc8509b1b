/*
 * Gathers levels from the built-in list or from a folder into a LevelLibrary. Both loaders parse
 * one file at a time and hand the result to take(), sharing an `intact` flag that, once false,
 * closes the list of playable levels while faults are still collected. The overloads with a log
 * write out the faults and return just the levels.
 */
#include "game/levelfiles/LevelLibrary.h"

#include <map>

#include "game/levelfiles/BuiltInLevels.h"
#include "game/levelfiles/LevelFile.h"
#include "platform/core/Log.h"

namespace game {
namespace {

// The level number of a file named levelNN.toml, or nothing for any other name.
std::optional<int> levelNumber(const std::string& name) {
  // Five characters, two digits and five more make 12, so level7.toml and level007.toml are both
  // turned away and the digits sit at 5 and 6.
  if (name.size() != 12 || !name.starts_with("level") || !name.ends_with(".toml")) return std::nullopt;
  const char tens = name[5];
  const char ones = name[6];
  if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return std::nullopt;
  return (tens - '0') * 10 + (ones - '0');
}

// Appends `result` to `library` while every file before it was sound.
void take(LevelLibrary& library, LevelFileResult result, bool& intact) {
  ++library.files;
  library.faults.insert(library.faults.end(), result.faults.begin(), result.faults.end());
  // Never turns true again: if the third file is broken, a sound fourth is still counted and its
  // faults kept, but adding it would give it the third's position.
  intact = intact && result.level.has_value();
  if (intact) library.levels.push_back(std::move(*result.level));
}

std::vector<LevelDefinition> logged(LevelLibrary library, engine::Log& log) {
  for (const auto& fault : library.faults) log.error(fault);
  return std::move(library.levels);
}

}  // namespace

LevelLibrary loadBuiltInLevels() {
  LevelLibrary library;
  bool intact = true;
  for (const BuiltInLevel& file : builtInLevels())
    take(library, parseLevelFile(file.text, std::string(file.file)), intact);
  return library;
}

std::vector<LevelDefinition> loadBuiltInLevels(engine::Log& log) { return logged(loadBuiltInLevels(), log); }

LevelLibrary loadLevelFolder(const std::filesystem::path& folder) {
  LevelLibrary library;
  // Directory order is unspecified; the map sorts the files by number.
  std::map<int, std::filesystem::path> files;
  std::error_code error;
  for (auto entry = std::filesystem::directory_iterator(folder, error);
       !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    if (const auto number = levelNumber(entry->path().filename().string())) files[*number] = entry->path();
  }
  // Also catches a listing that failed midway, so a partial set of files is never loaded.
  if (error) {
    library.faults.push_back(folder.string() + ":1: cannot list the folder (" + error.message() + ")");
    return library;
  }
  if (files.empty()) {
    library.faults.push_back(folder.string() + ":1: holds no level files (level00.toml, level01.toml ...)");
    return library;
  }
  bool intact = true;
  int expected = 0;
  for (const auto& [number, path] : files) {
    // One fault per gap, naming its first missing file: with 00, 01 and 04, level02.toml is
    // reported, then `expected` jumps to 4 so that 04 is still checked.
    if (number != expected) {
      const std::string missing =
          (folder / (std::string("level") + (expected < 10 ? "0" : "") + std::to_string(expected) + ".toml")).string();
      library.faults.push_back(missing + ":1: is missing; level files are numbered from 00 without gaps");
      intact = false;
      expected = number;
    }
    take(library, loadLevelFile(path), intact);
    ++expected;
  }
  return library;
}

std::vector<LevelDefinition> loadLevelFolder(const std::filesystem::path& folder, engine::Log& log) {
  return logged(loadLevelFolder(folder), log);
}

}  // namespace game
