#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/render/CieLab.h"

namespace game {

// For each cell of a `width` x `height` design (rows top first; nothing for an empty cell), the
// index in `palette` of the bead it takes: the nearest by CIEDE2000 to the cell's colour plus the
// share `strength` (0 to 1) of its neighbours' errors that Floyd-Steinberg diffusion hands on, in
// CIELAB, row by row in alternating directions so no diagonal drift builds up. Empty cells take no
// error and hand none on. Strength 0 is the plain nearest bead of each cell; -1 marks empty cells.
std::vector<int> ditherCells(std::span<const std::optional<engine::Lab>> cells, int width, int height,
                             std::span<const engine::Lab> palette, float strength);

}  // namespace game
