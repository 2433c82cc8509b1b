#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace game {

// One level template as the level file describes it. Positions are in the level's own space
// (metres, x right, z forward); the design grid's first row is the far edge of the art.
struct LevelDefinition {
  struct Colour {
    char letter = 'A';
    std::string name;
    engine::Vec3 rgb{1.0f};
  };
  struct Machine {
    char letter = 'A';
    engine::Vec2 position{0.0f};  // x, z
    bool hintLine = false;
  };

  std::string file;
  std::string title;
  std::vector<Colour> colours;    // letter order, A first
  std::vector<std::string> grid;  // rows of letter keys, '.' for empty
  std::vector<Machine> machines;  // letter order, one per colour
  engine::Vec2 artPosition{0.0f};
  float borderXLeft = -3.0f;
  float borderXRight = 3.0f;
  float borderZForword = 3.0f;
  float borderZBack = -3.0f;
  engine::Vec2 dustbin{0.0f};
  engine::Vec2 upgradeZone{0.0f};
  std::vector<engine::Vec2> coins;  // x, z of each coin pick-up; none unless the file lists some
  float cameraFeedViewOnWin = 80.0f;
  float cameraRotationLast = 30.0f;
  engine::Vec3 keychainArtPosition{0.0f};
  engine::Vec3 keychainArtScale{1.0f};
  std::vector<std::string> keychains;

  // Per letter, the number of tiles of that letter in the grid.
  std::vector<int> tileCounts() const;
  int tileCount() const;
};

}  // namespace game
