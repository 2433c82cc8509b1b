#include "game/art/ArtImport.h"

#include <algorithm>
#include <map>

#include "game/art/BeadPalette.h"
#include "game/art/ColourReduction.h"
#include "game/art/LevelLayout.h"
#include "game/art/PictureCells.h"

namespace game {
namespace {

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
    return names.size();
  };
  const std::size_t red = find("Red");
  const std::size_t black = find("Black");
  std::vector<std::size_t> rest;
  for (std::size_t c = 0; c < names.size(); ++c) {
    if (c != red && c != black) rest.push_back(c);
  }
  std::vector<std::size_t> order;
  std::size_t next = 0;
  // Clusters arrive heaviest first, so `rest` already is in that order.
  order.push_back(red < names.size() ? red : rest[next++]);
  if (names.size() > 1) order.push_back(black < names.size() ? black : rest[next++]);
  while (next < rest.size()) order.push_back(rest[next++]);
  return order;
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
  for (const engine::Rgba8& cell : cells.cells) {
    if (cell.a != 0) ++seen[packedRgb(cell)];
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
  std::vector<std::uint32_t> keys;
  for (const auto& [colour, count] : seen) {
    colours.push_back({engine::labFromSrgb(unpackedRgb(colour)), count});
    keys.push_back(colour);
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
  const std::vector<std::size_t> names = nameColours(reduced.centres, reduced.weights);
  const std::vector<std::size_t> order = letterOrder(names);
  std::vector<char> letterOfCluster(names.size());
  LevelDefinition level;
  level.title = options.title;
  for (std::size_t l = 0; l < order.size(); ++l) {
    const NamedColour& named = beadPalette()[names[order[l]]];
    letterOfCluster[order[l]] = static_cast<char>('A' + l);
    level.colours.push_back({static_cast<char>('A' + l), std::string(named.name), named.rgb});
  }
  std::map<std::uint32_t, char> letterOf;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    letterOf[keys[i]] = letterOfCluster[static_cast<std::size_t>(reduced.clusterOf[i])];
  }
  for (int y = 0; y < cells.height; ++y) {
    std::string row;
    for (int x = 0; x < cells.width; ++x) {
      const engine::Rgba8& cell = cells.at(x, y);
      row += cell.a == 0 ? '.' : letterOf[packedRgb(cell)];
    }
    level.grid.push_back(row);
  }
  trimEmptyEdges(level.grid);
  placeByRule(level);
  result.level = std::move(level);
  return result;
}

}  // namespace game
