#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "game/levelfiles/LevelDefinition.h"

namespace game {

inline constexpr int kMaxPictureSide = 4096;
inline constexpr std::size_t kMaxPictureBytes = std::size_t{64} * 1024 * 1024;
inline constexpr int kLeastImportColours = 2;
inline constexpr int kMostImportColours = 6;

struct ArtImportOptions {
  int colours = 0;  // 2 to 6; 0 lets the picture decide, up to mostColours
  int mostColours = kMostImportColours;
  int maxWidth = 40;  // the design fits in maxWidth x maxHeight cells
  int maxHeight = 40;
  bool fillBox = false;  // scale a smaller picture up to the box as well
  std::string title;
};

struct ArtImportResult {
  std::optional<LevelDefinition> level;
  std::string fault;      // one sentence when there is no level
  bool pixelArt = false;  // how the picture was read: centre pixels or area averages
};

// Turns the PNG file `picture` into a level: the picture scaled to the design's cells, clear
// pixels left empty, its colours reduced and named after bead colours, and everything else placed
// by rule. The hints call letter A Red and B Black, so those colours take those letters when the
// design has them; the rest follow by how many beads they take. `picture` is changed while read.
ArtImportResult importArt(std::span<std::byte> picture, const ArtImportOptions& options);

}  // namespace game
