#pragma once

#include <string>

#include <fmt/format.h>

// Steps of the scenario scripts that many tests play.
namespace test {

// The customer's request card shows, the player accepts the task, and the camera settles over
// the play area. The OK button shows about three seconds after the scene loads.
inline const std::string kAcceptTask = "wait 4\nclick StartingRoomManager.OkButtonAssignTask\nwait 1.5\n";

// The player walks to machine `machine` and stands loading beads for `seconds`.
inline std::string loadAt(int machine, float seconds) {
  return fmt::format("walkto LevelManager.MachineList[{}]\nwait {}\n", machine, seconds);
}

// The player walks over the tiles `first` to `end` (not included) of the design's colour `letter`.
inline std::string walkOverTiles(int letter, int first, int end) {
  std::string script;
  for (int j = first; j < end; ++j) {
    script += fmt::format("walkto DesignManager.colorTile[{}].alphabetList[{}]\n", letter, j);
  }
  return script;
}

}  // namespace test
