/*
 * Groups the weighted colours of a picture into a few clusters in Lab. reduceColours spreads its
 * starting centres far apart, then alternates between assigning colours to the nearest centre and
 * moving the centres to their weighted means. gathered turns any assignment into the final form,
 * heaviest cluster first, and mergeClusters relies on that order when it joins clusters and
 * gathers again. Weights must be positive, because a cluster with no weight gets no number.
 */
#include "game/art/ColourReduction.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace game {
namespace {

constexpr int kIterations = 24;
// CIE76 difference that reads as the same bead colour.
constexpr float kGoodEnough = 7.0f;

std::size_t nearest(const engine::Lab& colour, const std::vector<engine::Lab>& centres) {
  std::size_t best = 0;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t c = 0; c < centres.size(); ++c) {
    const float d = engine::labDistanceSquared(colour, centres[c]);
    if (d < bestDistance) {
      bestDistance = d;
      best = c;
    }
  }
  return best;
}

// Starts from the heaviest colour and keeps adding the one farthest from its closest seed. The
// list must not be empty.
std::vector<engine::Lab> farthestPointSeeds(const std::vector<WeightedColour>& colours, std::size_t count) {
  std::vector<engine::Lab> seeds;
  const auto heaviest = std::max_element(colours.begin(), colours.end(),
                                         [](const auto& p, const auto& q) { return p.weight < q.weight; });
  seeds.push_back(heaviest->colour);
  std::vector<float> gap(colours.size(), std::numeric_limits<float>::max());
  while (seeds.size() < count) {
    std::size_t farthest = 0;
    for (std::size_t i = 0; i < colours.size(); ++i) {
      // gap holds the squared distance to the closest seed so far, so only the newest seed has to
      // be compared.
      gap[i] = std::min(gap[i], engine::labDistanceSquared(colours[i].colour, seeds.back()));
      if (gap[i] > gap[farthest]) farthest = i;
    }
    // Every colour already matches a seed. Stopping here avoids duplicate centres, so fewer than
    // count may come back.
    if (gap[farthest] == 0.0f) break;
    seeds.push_back(colours[farthest].colour);
  }
  return seeds;
}

// The weighted centres of `groups` clusters from the colours' cluster numbers, heaviest first with
// empty ones dropped, and the mean distance of a colour from its centre.
ReducedColours gathered(const std::vector<WeightedColour>& colours, const std::vector<std::size_t>& cluster,
                        std::size_t groups) {
  ReducedColours out;
  std::vector<double> L(groups), a(groups), b(groups);
  std::vector<int> weight(groups, 0);
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const double w = colours[i].weight;
    L[cluster[i]] += w * colours[i].colour.L;
    a[cluster[i]] += w * colours[i].colour.a;
    b[cluster[i]] += w * colours[i].colour.b;
    weight[cluster[i]] += colours[i].weight;
  }
  std::vector<std::size_t> order(groups);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t p, std::size_t q) { return weight[p] > weight[q]; });
  std::vector<int> renumbered(groups, -1);
  // Weights 10, 0 and 30 are visited as clusters 2, 0, 1 and renumbered to 1, -1 and 0.
  for (const std::size_t c : order) {
    if (weight[c] == 0) continue;
    renumbered[c] = static_cast<int>(out.centres.size());
    out.centres.push_back({static_cast<float>(L[c] / weight[c]), static_cast<float>(a[c] / weight[c]),
                           static_cast<float>(b[c] / weight[c])});
    out.weights.push_back(weight[c]);
  }
  double error = 0.0;
  double total = 0.0;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const int c = renumbered[cluster[i]];
    out.clusterOf.push_back(c);
    error += colours[i].weight * static_cast<double>(std::sqrt(engine::labDistanceSquared(
                                     colours[i].colour, out.centres[static_cast<std::size_t>(c)])));
    total += colours[i].weight;
  }
  out.meanError = total > 0 ? static_cast<float>(error / total) : 0.0f;
  return out;
}

}  // namespace

ReducedColours reduceColours(const std::vector<WeightedColour>& colours, int count) {
  ReducedColours out;
  if (colours.empty() || count < 1) return out;
  std::vector<engine::Lab> centres = farthestPointSeeds(colours, static_cast<std::size_t>(count));
  std::vector<std::size_t> cluster(colours.size(), 0);
  for (int pass = 0; pass < kIterations; ++pass) {
    bool moved = false;
    for (std::size_t i = 0; i < colours.size(); ++i) {
      const std::size_t c = nearest(colours[i].colour, centres);
      // The first pass always counts as a move. Otherwise colours that all stay in the initial
      // cluster 0 would end the loop before its centre had left the seed.
      moved |= c != cluster[i] || pass == 0;
      cluster[i] = c;
    }
    if (!moved) break;
    std::vector<double> L(centres.size()), a(centres.size()), b(centres.size()), w(centres.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
      const double weight = colours[i].weight;
      L[cluster[i]] += weight * colours[i].colour.L;
      a[cluster[i]] += weight * colours[i].colour.a;
      b[cluster[i]] += weight * colours[i].colour.b;
      w[cluster[i]] += weight;
    }
    for (std::size_t c = 0; c < centres.size(); ++c) {
      // A centre that lost its colours stays where it is; gathered drops it at the end if it is
      // still empty.
      if (w[c] > 0)
        centres[c] = {static_cast<float>(L[c] / w[c]), static_cast<float>(a[c] / w[c]),
                      static_cast<float>(b[c] / w[c])};
    }
  }

  return gathered(colours, cluster, centres.size());
}

ReducedColours reduceColoursAsNeeded(const std::vector<WeightedColour>& colours, int least, int most) {
  // Takes the smallest count whose mean error is low enough. From 2 to 6 it tries 2, 3, 4 and 5,
  // then settles for 6 whatever its error.
  for (int count = least; count < most; ++count) {
    ReducedColours reduced = reduceColours(colours, count);
    if (reduced.meanError <= kGoodEnough) return reduced;
  }
  return reduceColours(colours, most);
}

void mergeClusters(ReducedColours& reduced, const std::vector<WeightedColour>& colours, double sameBelow,
                   int fewestWeight, int least) {
  const auto minimum = static_cast<std::size_t>(std::max(least, 1));
  // Each round joins one pair and measures everything afresh, since the joined centre and the
  // weight order both change. At least two clusters are present here, so each has a nearest other.
  while (reduced.centres.size() > minimum) {
    const std::size_t count = reduced.centres.size();
    // The closest pair, and each cluster's nearest other.
    double closest = std::numeric_limits<double>::max();
    std::size_t closestHeavy = 0, closestLight = 0;
    std::vector<std::size_t> nearestOther(count, 0);
    std::vector<double> nearestDifference(count, std::numeric_limits<double>::max());
    for (std::size_t p = 0; p < count; ++p) {
      for (std::size_t q = p + 1; q < count; ++q) {
        const double d = engine::deltaE2000(reduced.centres[p], reduced.centres[q]);
        if (d < closest) {
          closest = d;
          closestHeavy = p;  // clusters come heaviest first
          closestLight = q;
        }
        if (d < nearestDifference[p]) {
          nearestDifference[p] = d;
          nearestOther[p] = q;
        }
        if (d < nearestDifference[q]) {
          nearestDifference[q] = d;
          nearestOther[q] = p;
        }
      }
    }
    std::size_t from = 0, into = 0;
    // Near-equal colours are joined before light ones are looked at, as joining may lift a light
    // cluster over the limit.
    if (closest < sameBelow) {
      from = closestLight;
      into = closestHeavy;
    } else if (reduced.weights.back() < fewestWeight) {
      from = count - 1;
      into = nearestOther[from];
    } else {
      return;
    }
    std::vector<std::size_t> cluster(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
      const auto c = static_cast<std::size_t>(reduced.clusterOf[i]);
      cluster[i] = c == from ? into : c;
    }
    // The emptied cluster is dropped here, so the count falls by one each round and the loop ends.
    reduced = gathered(colours, cluster, count);
  }
}

}  // namespace game
