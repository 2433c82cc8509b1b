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
// Floyd-Steinberg strength a photo gets unless told otherwise; pixel art gets none, its cells
// already are the colours the artist chose.
inline constexpr float kPhotoDither = 0.5f;
// A colour under this share of the design's beads (percent) merges into its nearest.
inline constexpr float kDefaultMinShare = 2.0f;

struct ArtImportOptions {
  int colours = 0;  // 2 to 6; 0 lets the picture decide, up to mostColours
  int mostColours = kMostImportColours;
  int maxWidth = 40;  // the design fits in maxWidth x maxHeight cells
  int maxHeight = 40;
  bool fillBox = false;  // scale a smaller picture up to the box as well
  // Floyd-Steinberg strength from 0 (off) to 1 (the whole error handed on); negative: none for
  // pixel art, kPhotoDither for a photo.
  float dither = -1.0f;
  // Percent of the design's beads a colour needs to stay its own (and never fewer than
  // kFewestColourTiles beads); 0 keeps every colour however few its beads.
  float minShare = kDefaultMinShare;
  std::string title;
};

struct ArtImportResult {
  std::optional<LevelDefinition> level;
  std::string fault;      // one sentence when there is no level
  bool pixelArt = false;  // how the picture was read: centre pixels or area averages
  float dither = 0.0f;    // the Floyd-Steinberg strength used
};

// Turns the PNG file `picture` into a level: the picture scaled to the design's cells, clear
// pixels left empty, its colours reduced (colours nobody tells apart, or too rare to be worth a
// trip, merged into their nearest), matched to bead colours by CIEDE2000, optionally dithered, and
// everything else placed by rule. The hints call letter A Red and B Black, so those colours take those letters when the
// design has them; the rest follow by how many beads they take. `picture` is changed while read.
ArtImportResult importArt(std::span<std::byte> picture, const ArtImportOptions& options);

}  // namespace game
