#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/CieLab.h"

namespace game {

// A bead colour the game can name: one word, so a hint can say "Get Pink color bead".
struct NamedColour {
  std::string_view name;
  engine::Vec3 rgb;
};

// The bead colours an imported design is made of, the ones the built-in levels use among them.
std::span<const NamedColour> beadPalette();

// Entry `bead` of beadPalette() in CIELAB.
const engine::Lab& beadLab(std::size_t bead);

// For each of `colours` (heaviest first, with `weights`), a different entry of beadPalette(): the
// choice with the least total difference, weighted by how much of the design each colour covers.
std::vector<std::size_t> nameColours(const std::vector<engine::Lab>& colours, const std::vector<int>& weights);

}  // namespace game
