#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/levelfiles/LevelDefinition.h"

namespace game {

// The line of each placement in its level file, for the fault lines.
struct PlacementLines {
  std::uint32_t art = 1;
  std::uint32_t borders = 1;
  std::uint32_t dustbin = 1;
  std::uint32_t upgradeZone = 1;
  std::vector<std::uint32_t> machines;  // in letter order, as the level's machines
};

struct PlacementFault {
  std::uint32_t line = 1;
  std::string message;
};

// How far from its centre a level may reach: far past any playable one, near enough that the
// character's movement and collisions keep their precision.
inline constexpr float kMostLevelReach = 1000.0f;

// What keeps a level with readable numbers from being won where things stand: a machine, the
// dustbin or the upgrade pad outside the borders, the design not inside them, pads overlapping
// each other (a character on two at once stops the game) or the character's start, the start
// outside the borders, borders out of reach. Each fault on the line of the placement it is about.
std::vector<PlacementFault> placementFaults(const LevelDefinition& level, const PlacementLines& lines);

}  // namespace game
