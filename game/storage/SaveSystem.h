#pragma once

#include <optional>
#include <vector>

#include "game/storage/GameData.h"

namespace engine {
class Services;
}

namespace game {

// The save file "Data.dat" in the application's data folder: the painted tiles of each unfinished
// level, one record a level. Without a data folder every operation logs one line and does nothing.
class SaveSystem {
 public:
  SaveSystem() = delete;

  // Puts `data` in the file in place of the record of its level (and of an older file's record,
  // which names none), keeping the other levels' records. `data` names its level.
  static void SaveData(engine::Services& services, const GameData& data);
  // The records in the file; nothing when the file is missing ("File missing", as an error) or is
  // not one whole, valid file (one line naming the file and the fault).
  static std::optional<std::vector<GameData>> GetData(engine::Services& services);
  // Logs the data folder's path and tells whether the file exists.
  static bool HasData(engine::Services& services);
  // Takes the record of `level` (and an older file's record) out of the file; the file goes with
  // its last record.
  static void DeleteData(engine::Services& services, int level);
};

}  // namespace game
