#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/session/AppOptions.h"

namespace app {

// Either options to run with, or an exit code with what to print (help text, or one error line).
struct ParseOutcome {
  std::optional<AppOptions> options;
  int exitCode = 0;
  std::string output;
};

ParseOutcome parseCommandLine(const std::vector<std::string>& args);

}  // namespace app
