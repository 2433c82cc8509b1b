#pragma once

#include <optional>

#include "game/storage/GameData.h"

namespace engine {
class Services;
}

namespace game {

// The save file "Data.dat" in the application's data folder. Without a data folder every
// operation logs one line and does nothing.
class SaveSystem {
 public:
  SaveSystem() = delete;

  // Replaces the file with `data`.
  static void SaveData(engine::Services& services, const GameData& data);
  // The record in the file; nothing when the file is missing ("File missing", as an error) or is
  // not one whole, valid record (one line naming the file and the fault).
  static std::optional<GameData> GetData(engine::Services& services);
  // Logs the data folder's path and tells whether the file exists.
  static bool HasData(engine::Services& services);
  static void DeleteData(engine::Services& services);
};

}  // namespace game
