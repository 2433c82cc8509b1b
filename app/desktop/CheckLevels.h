#pragma once

#include <ostream>

#include "app/session/AppOptions.h"

namespace app {

// Checks every level file the run would play (the built-in ones, or those of --levels-dir),
// printing one "file:line: message" line per fault and a summary. Returns the exit code: 0 when
// every file is sound, 1 otherwise.
int checkLevels(const AppOptions& options, std::ostream& out);

}  // namespace app
