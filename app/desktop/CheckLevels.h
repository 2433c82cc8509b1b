#pragma once

#include <ostream>

#include "app/session/AppOptions.h"

namespace app {

// Checks every level file the run would play (the built-in ones, or those of --levels-dir),
// printing one "file:line: message" line per fault, one "file: warning: message" line for what
// plays but plays badly (a colour of a few tiles), and a summary. Returns the exit code: 0 when
// every file is sound, warnings or not, 1 otherwise.
int checkLevels(const AppOptions& options, std::ostream& out);

}  // namespace app
