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

}  // namespace game
