#pragma once

#include <vector>

#include "platform/render/CieLab.h"

namespace game {

// Colours to reduce, each with how many cells have it.
struct WeightedColour {
  engine::Lab colour;
  int weight = 1;
};

struct ReducedColours {
  std::vector<engine::Lab> centres;  // the clusters found, heaviest first; none is empty
  std::vector<int> weights;          // per centre, the weight of the colours in it
  std::vector<int> clusterOf;        // per input colour, its index in `centres`
  float meanError = 0.0f;            // the weighted mean distance of a colour from its centre
};

// Groups `colours` into at most `count` clusters by k-means in CIELAB, seeded by farthest points
// from the heaviest colour so that the result is the same on every run. Fewer clusters come out
// when there are fewer distinct colours.
ReducedColours reduceColours(const std::vector<WeightedColour>& colours, int count);

// The smallest count in [least, most] whose clusters keep the colours within a difference the eye
// barely tells apart on a bead, else `most`.
ReducedColours reduceColoursAsNeeded(const std::vector<WeightedColour>& colours, int least, int most);

// Merges clusters of `reduced` (made from `colours`) into others until no two centres lie closer
// than `sameBelow` (CIEDE2000), which would be two beads nobody tells apart, and none weighs less
// than `fewestWeight`, which would cost a machine trip for a handful of beads: the lighter of the
// closest pair, then the lightest cluster, goes into its nearest neighbour. At least `least`
// clusters stay. Centres are the weighted means of their colours again, heaviest first.
void mergeClusters(ReducedColours& reduced, const std::vector<WeightedColour>& colours, double sameBelow,
                   int fewestWeight, int least);

}  // namespace game
