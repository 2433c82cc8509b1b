#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Screen.h"

namespace app {

// The screen in pixels, in both modes.
struct ScreenSize {
  int width = static_cast<int>(engine::Screen::kDefaultSize.x);
  int height = static_cast<int>(engine::Screen::kDefaultSize.y);
  bool operator==(const ScreenSize&) const = default;
};

struct AppOptions {
  bool headless = false;
  std::string dataDir;  // empty: the per-user data folder
  std::optional<int> level;
  std::uint64_t seed = 1;
  float fps = 60.0f;
  bool log = false;
  std::optional<long long> frames;
  std::optional<std::string> script;        // a scenario script to run
  bool checkLevels = false;                 // check the level files and exit
  bool autoplay = false;                    // let the bot play
  int levels = 1;                           // how many levels the bot plays in a row
  std::optional<std::string> screenshot;    // window mode: a PNG of the last frame, written on exit
  std::optional<std::string> levelsDir;     // play the levelNN.toml files of this folder instead
  std::optional<std::string> importArt;     // turn this picture into a level file and exit
  std::optional<int> colours;               // the imported design's colour count
  std::optional<std::pair<int, int>> size;  // the box the imported design fits in, in cells
  std::optional<std::string> out;           // where the imported level file goes
  std::optional<float> dither;              // the imported design's Floyd-Steinberg strength, 0 to 1
  std::optional<float> minShare;            // percent of the beads a colour of the imported design needs
  std::optional<std::string> pattern;       // where the imported design's printable pattern goes
  std::optional<std::string> lang;          // the language's code, stored as the player's choice
  ScreenSize screen;
  // The sounds' samples wait for GameSession::finishStartUp(), which the host calls once its first
  // frame shows: a page draws sooner.
  bool soundsLater = false;
  // The scene waits for GameSession::loadScene(), which the host calls once its saved files are in
  // the data folder: a page builds the rest of the game while they are read back.
  bool sceneLater = false;
};

}  // namespace app
