#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/CheckLevels.h"
#include "app/CommandLine.h"
#include "app/HeadlessRun.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParseOutcome parsed = app::parseCommandLine(args);
  if (!parsed.options) {
    std::fputs(parsed.output.c_str(), parsed.exitCode == 0 ? stdout : stderr);
    return parsed.exitCode;
  }
  if (parsed.options->checkLevels) return app::checkLevels(std::cout);
  if (!parsed.options->headless) {
    // The window backend is not built yet; say so rather than run an invisible game.
    std::fputs("beadshop: the window mode is not available yet; run with --headless (see --help)\n", stderr);
    return 2;
  }
  return app::runHeadless(*parsed.options);
}
