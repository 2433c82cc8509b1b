#include "game/art/LevelLayout.h"

#include <algorithm>
#include <cmath>

#include "game/Tunables.h"

namespace game {
namespace {

constexpr float kMachineSpacing = 1.3f;
constexpr float kMachineRowZ = -1.2f;
// The art's near edge; the far edge grows with the rows.
constexpr float kArtNearEdge = 1.4f;
constexpr float kBorderBack = -2.0f;
// Room to walk round the art's sides and beyond its far edge.
constexpr float kSideRoom = 0.6f;
constexpr float kFarRoom = 0.6f;
// The keychain holder takes a design of 10.5 tiles across at scale 1, as wide as the ironing
// view shows most of.
constexpr float kKeychainTiles = 10.5f;

float rounded(float value) { return std::round(value * 100.0f) / 100.0f; }

}  // namespace

void placeByRule(LevelDefinition& level) {
  const float pitch = tunables::kTilePitch;
  const float rows = static_cast<float>(level.grid.size());
  std::size_t widest = 0;
  for (const auto& row : level.grid) widest = std::max(widest, row.size());
  const float columns = static_cast<float>(widest);
  const float halfArt = columns * pitch / 2;
  const auto machines = static_cast<float>(level.colours.size());
  const float halfRow = (machines - 1) / 2 * kMachineSpacing;

  level.artPosition = {0.0f, rounded(kArtNearEdge + rows * pitch / 2)};
  level.machines.clear();
  for (std::size_t i = 0; i < level.colours.size(); ++i) {
    level.machines.push_back(
        {level.colours[i].letter, {rounded(static_cast<float>(i) * kMachineSpacing - halfRow), kMachineRowZ}, false});
  }
  const float side = rounded(std::max(halfRow + kMachineSpacing, halfArt + kSideRoom + kMachineSpacing / 2));
  level.borderXLeft = -side;
  level.borderXRight = side;
  level.borderZBack = kBorderBack;
  level.borderZForword = rounded(kArtNearEdge + rows * pitch + kFarRoom);
  level.dustbin = {rounded(side - kSideRoom), 0.3f};
  level.upgradeZone = {rounded(kSideRoom - side), 0.3f};

  // Two coins on each side of the art and one beyond it.
  const float coinX = rounded(std::min(halfArt + 0.8f, side - 0.3f));
  const float nearZ = rounded(kArtNearEdge + 0.25f + rows * pitch * 0.12f);
  const float farZ = rounded(kArtNearEdge + 0.25f + rows * pitch * 0.72f);
  level.coins = {
      {-coinX, nearZ}, {-coinX, farZ}, {coinX, nearZ}, {coinX, farZ}, {0.0f, rounded(level.borderZForword - 0.25f)}};

  const float largest = std::max(columns, rows);
  level.cameraFeedViewOnWin = rounded(std::clamp(80.0f + (largest - 8.0f) * 0.6f, 80.0f, 100.0f));
  level.cameraRotationLast = 30.0f;
  const float scale = std::round(kKeychainTiles / largest * 1000.0f) / 1000.0f;
  level.keychainArtPosition = {0.0f, 0.02f, 0.0f};
  level.keychainArtScale = engine::Vec3(scale);
  level.keychains = {"Ring", "Heart", "Star"};
}

}  // namespace game
