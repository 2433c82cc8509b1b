#include "game/art/ArtImport.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "game/art/BeadPalette.h"
#include "game/art/ColourReduction.h"
#include "game/art/Dithering.h"
#include "game/art/LevelLayout.h"
#include "game/art/PictureCells.h"
#include "game/levelfiles/LevelWarnings.h"

namespace game {
namespace {

// Two colours closer than this (CIEDE2000) make one bead: a step of 1/255 is about 0.3, and the
// eye starts to tell colours apart side by side near 2.
constexpr double kSameBead = 3.0;

engine::Vec3 unpackedRgb(std::uint32_t c) {
  return engine::Vec3(static_cast<float>(c >> 16 & 0xFF), static_cast<float>(c >> 8 & 0xFF),
                      static_cast<float>(c & 0xFF)) /
         255.0f;
}

// Whole empty rows and columns at the edges are cut away; the art is centred on its board.
void trimEmptyEdges(std::vector<std::string>& grid) {
  const auto empty = [](const std::string& row) { return row.find_first_not_of('.') == std::string::npos; };
  while (!grid.empty() && empty(grid.back())) grid.pop_back();
  while (!grid.empty() && empty(grid.front())) grid.erase(grid.begin());
  if (grid.empty()) return;
  std::size_t first = grid[0].size();
  std::size_t last = 0;
  for (const auto& row : grid) {
    const std::size_t f = row.find_first_not_of('.');
    if (f == std::string::npos) continue;
    first = std::min(first, f);
    last = std::max(last, row.find_last_not_of('.'));
  }
  for (auto& row : grid) {
    // The rows all have the same length when they arrive, so substr cannot start past the end.
    // Rows "..A.." and ".BA.." give first 1 and last 2, and become ".A" and "BA".
    row = row.substr(first, last - first + 1);
    while (!row.empty() && row.back() == '.') row.pop_back();
  }
}

// Letter order of the named clusters: Red first and Black second when present, as the hints name
// them, then the rest heaviest first.
std::vector<std::size_t> letterOrder(const std::vector<std::size_t>& names) {
  const auto find = [&](std::string_view wanted) {
    for (std::size_t c = 0; c < names.size(); ++c) {
      if (beadPalette()[names[c]].name == wanted) return c;
    }
    // One past the last index stands for a missing name, so it matches no cluster in the loop
    // below.
    return names.size();
  };
  const std::size_t red = find("Red");
  const std::size_t black = find("Black");
  std::vector<std::size_t> rest;
  for (std::size_t c = 0; c < names.size(); ++c) {
    if (c != red && c != black) rest.push_back(c);
  }
  std::vector<std::size_t> order;
  // Index of the next unused entry of `rest`, which fills in for a missing Red or Black. Clusters
  // named Blue, Black, Pink give Blue the A, Black the B and Pink the C.
  std::size_t next = 0;
  // Clusters arrive heaviest first, so `rest` already is in that order.
  order.push_back(red < names.size() ? red : rest[next++]);
  if (names.size() > 1) order.push_back(black < names.size() ? black : rest[next++]);
  while (next < rest.size()) order.push_back(rest[next++]);
  return order;
}

// Beads a colour needs to stay its own in a design of `opaque` beads.
int fewestBeads(float minSharePercent, int opaque) {
  if (minSharePercent <= 0.0f) return 0;
  const auto share = static_cast<int>(std::ceil(static_cast<double>(minSharePercent) / 100.0 * opaque));
  return std::max(share, kFewestColourTiles);
}

// Per cell, the cluster it takes once dithered between the clusters' own colours: a shade between
// two of them becomes a mix of both, while a flat area keeps its cluster rather than speckling with
// the difference between the picture's colour and the bead it is named after. A cluster that the
// dithering leaves with fewer than `fewest` cells is dropped and the design dithered again without
// it, as long as two stay. Nothing when fewer than two come out at all.
std::optional<std::vector<int>> ditheredClusters(const std::vector<std::optional<engine::Lab>>& cells, int width,
                                                 int height, const std::vector<engine::Lab>& centres, float strength,
                                                 int fewest) {
  std::vector<int> active(centres.size());
  std::iota(active.begin(), active.end(), 0);
  while (true) {
    std::vector<engine::Lab> palette;
    palette.reserve(active.size());
    for (const int c : active) palette.push_back(centres[static_cast<std::size_t>(c)]);
    std::vector<int> chosen = ditherCells(cells, width, height, palette, strength);
    std::vector<int> counts(active.size(), 0);
    for (const int p : chosen) {
      if (p >= 0) ++counts[static_cast<std::size_t>(p)];
    }
    const auto least = static_cast<std::size_t>(std::min_element(counts.begin(), counts.end()) - counts.begin());
    if (active.size() > 2 && counts[least] < std::max(fewest, 1)) {
      active.erase(active.begin() + static_cast<std::ptrdiff_t>(least));
      continue;
    }
    if (std::count_if(counts.begin(), counts.end(), [](int n) { return n > 0; }) < 2) return std::nullopt;
    for (int& p : chosen) {
      if (p >= 0) p = active[static_cast<std::size_t>(p)];
    }
    return chosen;
  }
}

}  // namespace

ArtImportResult importArt(std::span<std::byte> picture, const ArtImportOptions& options) {
  ArtImportResult result;
  PictureSampler sampler(options.maxWidth, options.maxHeight, options.fillBox);
  const engine::PngRowsResult read = engine::readPngRows(picture, kMaxPictureSide, sampler);
  if (!read.fault.empty()) {
    result.fault = read.fault;
    return result;
  }
  const PictureCells cells = sampler.cells();
  result.pixelArt = cells.pixelArt;

  std::map<std::uint32_t, int> seen;  // opaque colour -> cells
  int opaque = 0;
  for (const engine::Rgba8& cell : cells.cells) {
    if (cell.a != 0) ++seen[packedRgb(cell)], ++opaque;
  }
  if (seen.empty()) {
    result.fault = "the picture is clear all over; a design needs opaque pixels";
    return result;
  }
  if (seen.size() == 1) {
    result.fault = "the picture is all one colour; a design needs two or more";
    return result;
  }
  std::vector<WeightedColour> colours;
  std::map<std::uint32_t, std::size_t> indexOf;  // opaque colour -> its entry in `colours`
  for (const auto& [colour, count] : seen) {
    indexOf[colour] = colours.size();
    colours.push_back({engine::labFromSrgb(unpackedRgb(colour)), count});
  }
  const int distinct = static_cast<int>(colours.size());
  ReducedColours reduced;
  if (options.colours != 0) {
    reduced = reduceColours(colours, options.colours);
  } else if (distinct <= options.mostColours) {
    reduced = reduceColours(colours, distinct);
  } else {
    reduced = reduceColoursAsNeeded(colours, kLeastImportColours, options.mostColours);
  }
  const int fewest = fewestBeads(options.minShare, opaque);
  mergeClusters(reduced, colours, kSameBead, fewest, kLeastImportColours);
  const std::vector<std::size_t> names = nameColours(reduced.centres, reduced.weights);

  // Per cell, its cluster; -1 for an empty cell.
  std::vector<int> clusterOfCell(cells.cells.size(), -1);
  for (std::size_t i = 0; i < cells.cells.size(); ++i) {
    if (cells.cells[i].a != 0) clusterOfCell[i] = reduced.clusterOf[indexOf[packedRgb(cells.cells[i])]];
  }
  result.dither =
      std::clamp(options.dither >= 0.0f ? options.dither : (cells.pixelArt ? 0.0f : kPhotoDither), 0.0f, 1.0f);
  if (result.dither > 0.0f) {
    std::vector<std::optional<engine::Lab>> labCells(cells.cells.size());
    for (std::size_t i = 0; i < cells.cells.size(); ++i) {
      if (cells.cells[i].a != 0) labCells[i] = colours[indexOf[packedRgb(cells.cells[i])]].colour;
    }
    if (auto dithered = ditheredClusters(labCells, cells.width, cells.height, reduced.centres, result.dither, fewest))
      clusterOfCell = std::move(*dithered);
  }

  // Clusters by the beads they take, heaviest first, then lettered as the hints need.
  std::vector<int> tiles(names.size(), 0);
  for (const int c : clusterOfCell) {
    if (c >= 0) ++tiles[static_cast<std::size_t>(c)];
  }
  std::vector<std::size_t> used;
  for (std::size_t c = 0; c < names.size(); ++c) {
    if (tiles[c] > 0) used.push_back(c);
  }
  std::stable_sort(used.begin(), used.end(), [&](std::size_t p, std::size_t q) { return tiles[p] > tiles[q]; });
  std::vector<std::size_t> usedNames;
  usedNames.reserve(used.size());
  for (const std::size_t c : used) usedNames.push_back(names[c]);
  const std::vector<std::size_t> order = letterOrder(usedNames);
  std::vector<char> letterOfCluster(names.size(), '.');
  LevelDefinition level;
  level.title = options.title;
  for (std::size_t l = 0; l < order.size(); ++l) {
    const NamedColour& named = beadPalette()[usedNames[order[l]]];
    letterOfCluster[used[order[l]]] = static_cast<char>('A' + l);
    level.colours.push_back({static_cast<char>('A' + l), std::string(named.name), named.rgb});
  }
  for (int y = 0; y < cells.height; ++y) {
    std::string row;
    for (int x = 0; x < cells.width; ++x) {
      const int c = clusterOfCell[static_cast<std::size_t>(y) * static_cast<std::size_t>(cells.width) +
                                  static_cast<std::size_t>(x)];
      row += c < 0 ? '.' : letterOfCluster[static_cast<std::size_t>(c)];
    }
    level.grid.push_back(row);
  }
  trimEmptyEdges(level.grid);
  placeByRule(level);
  result.level = std::move(level);
  return result;
}

}  // namespace game
