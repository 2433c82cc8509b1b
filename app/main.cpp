/*
 * Parses the arguments and picks one outcome: the parser's own output, a level check, a headless
 * run or a windowed run.
 */
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/CheckLevels.h"
#include "app/CommandLine.h"
#include "app/FileStores.h"
#include "app/HeadlessRun.h"
#include "app/WindowRun.h"
#include "platform/core/StopSignals.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParseOutcome parsed = app::parseCommandLine(args);
  if (!parsed.options) {
    std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
    return parsed.exitCode;
  }
  if (parsed.options->checkLevels) return app::checkLevels(std::cout);
  engine::catchStopSignals();
  app::AppOptions options = *parsed.options;
  // Kept in a local so that it lasts until the run has returned; an empty claim ends the program
  // with 2 before either run starts.
  const std::optional<engine::FileLock> claim = app::claimDataFolder(options, std::cerr);
  if (!claim) return 2;
  if (options.headless) return app::runHeadless(options);
  return app::runWindow(options);
}
