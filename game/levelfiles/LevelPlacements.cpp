/*
 * Checks whether the things placed in a level fit its borders and keep clear of each other and of
 * the character's start. placementFaults turns machines, dustbin and upgrade zone into a common
 * list of square pads, so one pass can compare them all. Positions are seen from above: a Vec2's y
 * holds the level's z.
 */
#include "game/levelfiles/LevelPlacements.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/Tunables.h"

namespace game {
namespace {

using engine::Vec2;

// A square on the floor, `side` being its full width; `name` and `line` serve only the fault
// messages.
struct Pad {
  std::string name;
  Vec2 centre;
  float side;
  std::uint32_t line;
};

// Where the character starts, in the level's own space, and how far it reaches from there.
constexpr Vec2 kStart{tunables::kPlayerStart.x - tunables::kLevelPosition.x,
                      tunables::kPlayerStart.z - tunables::kLevelPosition.z};
constexpr float kStartReach = tunables::kStartingPlayerRadius;

std::string at(Vec2 point) { return fmt::format("({:g}, {:g})", point.x, point.y); }

// The borders themselves count as inside.
bool inside(Vec2 point, const LevelDefinition& level) {
  return point.x >= level.borderXLeft && point.x <= level.borderXRight && point.y >= level.borderZBack &&
         point.y <= level.borderZForword;
}

// True when two squares centred at `a` and `b`, `reach` apart at the least in x or z, overlap.
bool overlap(Vec2 a, Vec2 b, float reach) { return std::abs(a.x - b.x) < reach && std::abs(a.y - b.y) < reach; }

std::vector<Pad> padsOf(const LevelDefinition& level, const PlacementLines& lines) {
  std::vector<Pad> pads;
  for (std::size_t i = 0; i < level.machines.size(); ++i) {
    const auto& machine = level.machines[i];
    pads.push_back({std::string("machine '") + machine.letter + "'", machine.position, tunables::kMachinePadSide,
                    i < lines.machines.size() ? lines.machines[i] : 1});
  }
  pads.push_back({"the dustbin", level.dustbin, tunables::kDustbinPadSide, lines.dustbin});
  pads.push_back({"the upgrade pad", level.upgradeZone, tunables::kUpgradePadSide, lines.upgradeZone});
  return pads;
}

void checkBorders(const LevelDefinition& level, const PlacementLines& lines, std::vector<PlacementFault>& faults) {
  // The farthest border in either direction decides: borders at -12, 8, -5 and 1500 give a reach
  // of 1500.
  const float reach = std::max({std::abs(level.borderXLeft), std::abs(level.borderXRight), std::abs(level.borderZBack),
                                std::abs(level.borderZForword)});
  if (reach > kMostLevelReach) {
    faults.push_back({lines.borders, fmt::format("the borders reach {:g} m from the level's centre; at most {:g}",
                                                 reach, kMostLevelReach)});
  }
  if (!inside(kStart, level)) {
    faults.push_back({lines.borders, "the character's start " + at(kStart) + " lies outside the borders"});
  }
}

void checkPads(const LevelDefinition& level, const std::vector<Pad>& pads, std::vector<PlacementFault>& faults) {
  for (std::size_t i = 0; i < pads.size(); ++i) {
    const Pad& pad = pads[i];
    // Only the centre is tested, so a pad may hang over a border without a fault.
    if (!inside(pad.centre, level)) {
      faults.push_back({pad.line, pad.name + " at " + at(pad.centre) + " lies outside the borders"});
    }
    // The start is treated as a square too, reaching kStartReach to each side.
    if (overlap(pad.centre, kStart, pad.side / 2 + kStartReach)) {
      faults.push_back({pad.line, pad.name + " at " + at(pad.centre) + " covers the character's start " + at(kStart)});
    }
    // Comparing only with earlier pads reports each overlapping pair once, on the line of the
    // later pad, and never a pad with itself.
    for (std::size_t j = 0; j < i; ++j) {
      // Half the summed sides is the distance at which two pads just touch: sides of 3 and 2 give
      // 2.5. Pads exactly that far apart do not overlap.
      if (overlap(pad.centre, pads[j].centre, (pad.side + pads[j].side) / 2)) {
        faults.push_back(
            {pad.line, pad.name + " at " + at(pad.centre) + " overlaps " + pads[j].name + " at " + at(pads[j].centre)});
      }
    }
  }
}

void checkDesign(const LevelDefinition& level, const PlacementLines& lines, std::vector<PlacementFault>& faults) {
  std::size_t columns = 0;
  // The widest row sets the width, so rows of unequal length are still covered.
  for (const auto& row : level.grid) columns = std::max(columns, row.size());
  const float width = static_cast<float>(columns) * tunables::kTilePitch;
  const float depth = static_cast<float>(level.grid.size()) * tunables::kTilePitch;
  const Vec2 centre = level.artPosition;
  // The design is a rectangle in line with the borders, so two opposite corners inside mean all of
  // it is. With a width of 10 and a centre at x = 1, it spans -4 to 6.
  const bool fits = inside({centre.x - width / 2, centre.y - depth / 2}, level) &&
                    inside({centre.x + width / 2, centre.y + depth / 2}, level);
  if (!fits) {
    faults.push_back({lines.art, fmt::format("the design, {:g} x {:g} m around {}, does not fit inside the borders",
                                             width, depth, at(centre))});
  }
}

}  // namespace

// Every check runs whatever the earlier ones found, so one call returns all the faults: borders
// first, then pads, then the design.
std::vector<PlacementFault> placementFaults(const LevelDefinition& level, const PlacementLines& lines) {
  std::vector<PlacementFault> faults;
  checkBorders(level, lines, faults);
  checkPads(level, padsOf(level, lines), faults);
  checkDesign(level, lines, faults);
  return faults;
}

}  // namespace game
