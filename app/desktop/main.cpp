#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/desktop/CheckLevels.h"
#include "app/desktop/CommandLine.h"
#include "app/desktop/FileStores.h"
#include "app/desktop/HeadlessRun.h"
#include "app/desktop/ImportArt.h"
#include "app/desktop/WindowRun.h"
#include "app/session/LevelSource.h"
#include "platform/core/StopSignals.h"

int main(int argc, char** argv) {
  // A write past the file-size limit fails like one on a full disk, which every writer handles,
  // instead of ending the game with nothing said.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParseOutcome parsed = app::parseCommandLine(args);
  if (!parsed.options) {
    std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
    return parsed.exitCode;
  }
  if (parsed.options->importArt) return app::importArtFile(*parsed.options, std::cout, std::cerr);
  if (parsed.options->checkLevels) return app::checkLevels(*parsed.options, std::cout);
  // A folder of levels is outside input: its faults are told, and one that gives nothing to play
  // stops the run here; otherwise the levels before the first broken one play.
  if (parsed.options->levelsDir) {
    const game::LevelLibrary library = app::loadLevels(*parsed.options);
    for (const auto& fault : library.faults) std::cerr << fault << '\n';
    if (library.levels.empty()) return 1;
  }
  engine::catchStopSignals();
  app::AppOptions options = *parsed.options;
  const std::unique_ptr<app::DataFolderClaim> claim = app::claimDataFolder(options, std::cerr);
  if (claim->refusesTheRun()) return 2;
  if (options.headless) return app::runHeadless(options);
  return app::runWindow(options);
}
