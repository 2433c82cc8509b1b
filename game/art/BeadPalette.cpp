/*
 * Keeps a fixed table of bead colours, with their Lab values worked out once on the first call,
 * and gives each colour of a design a different entry of it. The match runs over sets of names
 * already taken, so a colour gives up its nearest bead when that lowers the weighted total.
 */
#include "game/art/BeadPalette.h"

#include <array>
#include <bit>
#include <cmath>
#include <limits>

namespace game {
namespace {

// Results of nameColours are indexes into this table, and importArt finds Red and Black by their
// spelling here. Each added entry doubles the sets nameColours walks: 14 names make 16384.
constexpr std::array<NamedColour, 14> kPalette{{
    {"Red", {0.86f, 0.18f, 0.20f}},
    {"Black", {0.12f, 0.12f, 0.14f}},
    {"White", {0.96f, 0.96f, 0.94f}},
    {"Yellow", {0.98f, 0.82f, 0.20f}},
    {"Orange", {0.98f, 0.55f, 0.15f}},
    {"Green", {0.25f, 0.70f, 0.32f}},
    {"Blue", {0.22f, 0.45f, 0.88f}},
    {"Purple", {0.55f, 0.30f, 0.75f}},
    {"Pink", {0.97f, 0.55f, 0.72f}},
    {"Brown", {0.50f, 0.30f, 0.16f}},
    {"Grey", {0.55f, 0.56f, 0.58f}},
    {"Tan", {0.90f, 0.74f, 0.58f}},
    {"Navy", {0.12f, 0.18f, 0.42f}},
    {"Teal", {0.10f, 0.60f, 0.62f}},
}};

}  // namespace

std::span<const NamedColour> beadPalette() { return kPalette; }

const engine::Lab& beadLab(std::size_t bead) {
  static const std::array<engine::Lab, kPalette.size()> labs = [] {
    std::array<engine::Lab, kPalette.size()> out{};
    for (std::size_t n = 0; n < kPalette.size(); ++n) out[n] = engine::labFromSrgb(kPalette[n].rgb);
    return out;
  }();
  return labs[bead];
}

std::vector<std::size_t> nameColours(const std::vector<engine::Lab>& colours, const std::vector<int>& weights) {
  constexpr std::size_t kNames = kPalette.size();
  constexpr std::size_t kSets = std::size_t{1} << kNames;
  // Names never repeat, so colours past the fourteenth get none and the result is shorter than the
  // input.
  const std::size_t count = std::min(colours.size(), kNames);
  // difference[colour][name]: how far the colour is from the bead, as the eye judges it.
  std::vector<std::array<float, kNames>> difference(count);
  for (std::size_t c = 0; c < count; ++c) {
    for (std::size_t n = 0; n < kNames; ++n)
      difference[c][n] = static_cast<float>(engine::deltaE2000(colours[c], beadLab(n)));
  }

  // cost[set]: the least cost of naming the first popcount(set) colours with the names in `set`.
  constexpr float kNone = std::numeric_limits<float>::max();
  std::vector<float> cost(kSets, kNone);
  std::vector<std::uint8_t> lastName(kSets, 0);
  cost[0] = 0.0f;
  // Adding a name gives a larger number, so going upwards each set has its final cost before it is
  // extended.
  for (std::size_t set = 0; set < kSets; ++set) {
    if (cost[set] == kNone) continue;
    const auto colour = static_cast<std::size_t>(std::popcount(set));
    if (colour >= count) continue;
    for (std::size_t n = 0; n < kNames; ++n) {
      if (set & (std::size_t{1} << n)) continue;
      const std::size_t next = set | (std::size_t{1} << n);
      const float c = cost[set] + static_cast<float>(weights[colour]) * difference[colour][n];
      if (c < cost[next]) {
        cost[next] = c;
        lastName[next] = static_cast<std::uint8_t>(n);
      }
    }
  }
  std::size_t best = 0;
  for (std::size_t set = 0; set < kSets; ++set) {
    if (static_cast<std::size_t>(std::popcount(set)) == count && (best == 0 || cost[set] < cost[best])) best = set;
  }
  std::vector<std::size_t> names(count);
  // Walks back from the last colour to the first, taking out the name each one added.
  for (std::size_t set = best, i = count; i > 0; --i) {
    names[i - 1] = lastName[set];
    set &= ~(std::size_t{1} << lastName[set]);
  }
  return names;
}

}  // namespace game
