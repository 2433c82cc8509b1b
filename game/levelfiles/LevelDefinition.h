#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace game {

// One level template as the level file describes it. Positions are in the level's own space
// (metres, x right, z forward); the design grid's first row is the far edge of the art.
struct LevelDefinition {
  struct Colour {
    char letter = 'A';       // the design's key for it, from A on
    std::string name;        // the bead colour's name, shown in hints ("Red")
    engine::Vec3 rgb{1.0f};  // red, green, blue from 0 to 1: the bead, its tiles and its machine
  };
  struct Machine {
    char letter = 'A';            // the colour it hands out
    engine::Vec2 position{0.0f};  // x, z in the level's space, metres
    bool hintLine = false;        // a line on the floor leads to it (the tutorial's first machine)
  };

  std::string file;                // where it was read from, for fault lines ("content/levels/level01.toml")
  std::string title;               // the design's name: the level template's and its pictures'
  std::vector<Colour> colours;     // letter order, A first
  std::vector<std::string> grid;   // rows of letter keys, '.' for empty
  std::vector<Machine> machines;   // letter order, one per colour
  engine::Vec2 artPosition{0.0f};  // x, z of the design's centre, metres
  // The walkable ground's edges in the level's space, metres: left < right, back < forward.
  float borderXLeft = -3.0f;
  float borderXRight = 3.0f;
  float borderZForword = 3.0f;
  float borderZBack = -3.0f;
  engine::Vec2 dustbin{0.0f};              // x, z of the dustbin's pad
  engine::Vec2 upgradeZone{0.0f};          // x, z of the upgrade pad
  std::vector<engine::Vec2> coins;         // x, z of each coin pick-up; none unless the file lists some
  float cameraFeedViewOnWin = 80.0f;       // the win camera's field of view, degrees
  float cameraRotationLast = 30.0f;        // the win camera's pitch over the art, degrees
  engine::Vec3 keychainArtPosition{0.0f};  // the finished art's offset from the keychain stand, metres
  engine::Vec3 keychainArtScale{1.0f};     // the finished art's scale on the keychain
  std::vector<std::string> keychains;      // the keychain models offered after the win, in order

  // Per letter, the number of tiles of that letter in the grid.
  std::vector<int> tileCounts() const;
  int tileCount() const;
};

}  // namespace game
