/*
 * Chooses a palette index for each filled cell, spreading the colour error of that choice over
 * cells not yet visited. A single pass runs down the rows with an error buffer beside the cells,
 * so a cell's error is complete when the pass reaches it. `cells` must hold width x height entries
 * and the palette at least one colour.
 */
#include "game/art/Dithering.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

// On a tie the lower index wins, as only a strictly smaller difference replaces the best.
int nearestBead(const engine::Lab& colour, std::span<const engine::Lab> palette) {
  int best = 0;
  double bestDifference = std::numeric_limits<double>::max();
  for (std::size_t p = 0; p < palette.size(); ++p) {
    const double d = engine::deltaE2000(colour, palette[p]);
    if (d < bestDifference) {
      bestDifference = d;
      best = static_cast<int>(p);
    }
  }
  return best;
}

}  // namespace

std::vector<int> ditherCells(std::span<const std::optional<engine::Lab>> cells, int width, int height,
                             std::span<const engine::Lab> palette, float strength) {
  const auto w = static_cast<std::size_t>(width);
  std::vector<int> out(cells.size(), -1);
  // The error handed on to each cell so far.
  std::vector<engine::Lab> error(cells.size());
  const auto handOn = [&](int x, int y, const engine::Lab& e, float share) {
    // A negative y needs no test, since shares go only to this row or the next. A share aimed
    // outside the design or at an empty cell is dropped, not divided among the others.
    if (x < 0 || x >= width || y >= height) return;
    const std::size_t i = static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x);
    if (!cells[i]) return;
    error[i].L += e.L * share;
    error[i].a += e.a * share;
    error[i].b += e.b * share;
  };
  for (int y = 0; y < height; ++y) {
    const bool leftward = y % 2 == 1;
    const int step = leftward ? -1 : 1;
    for (int k = 0; k < width; ++k) {
      const int x = leftward ? width - 1 - k : k;
      const std::size_t i = static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x);
      if (!cells[i]) continue;
      const engine::Lab wanted{std::clamp(cells[i]->L + error[i].L, 0.0f, 100.0f), cells[i]->a + error[i].a,
                               cells[i]->b + error[i].b};
      const int bead = nearestBead(wanted, palette);
      out[i] = bead;
      if (strength <= 0.0f) continue;
      const engine::Lab& got = palette[static_cast<std::size_t>(bead)];
      // Measured from `wanted`, so error received earlier travels on. A lightness error of 8 at
      // strength 0.5 hands on 4: 1.75 ahead, then 0.75, 1.25 and 0.25 in the row below.
      const engine::Lab e{(wanted.L - got.L) * strength, (wanted.a - got.a) * strength, (wanted.b - got.b) * strength};
      handOn(x + step, y, e, 7.0f / 16.0f);
      handOn(x - step, y + 1, e, 3.0f / 16.0f);
      handOn(x, y + 1, e, 5.0f / 16.0f);
      handOn(x + step, y + 1, e, 1.0f / 16.0f);
    }
  }
  return out;
}

}  // namespace game
