// A build step of the browser build: writes the game's icon as PNG files for the page's manifest,
// favicon and touch icon. Run under node: write-app-icons SIDE FILE [SIDE FILE ...].
#include <charconv>
#include <iostream>
#include <string_view>

#include "game/assets/Icons.h"
#include "platform/core/Log.h"
#include "platform/render/Png.h"
#include "platform/storage/AtomicFile.h"

namespace {

constexpr int kLargestSide = 1024;

bool writeIcon(std::string_view sideText, const char* file, engine::Log& log) {
  int side = 0;
  const auto [end, error] = std::from_chars(sideText.data(), sideText.data() + sideText.size(), side);
  if (error != std::errc() || end != sideText.data() + sideText.size() || side < 1 || side > kLargestSide) {
    std::cerr << "write-app-icons: '" << sideText << "' is not a side from 1 to " << kLargestSide << "\n";
    return false;
  }
  return engine::writeFileAtomically(file, engine::encodePng(game::icons::appIcon(side)), log);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc % 2 == 0) {
    std::cerr << "usage: write-app-icons SIDE FILE [SIDE FILE ...]\n";
    return 2;
  }
  engine::Log log;
  log.setEcho(true);
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!writeIcon(argv[i], argv[i + 1], log)) return 1;
  }
  return 0;
}
