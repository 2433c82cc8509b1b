#pragma once

#include <ostream>

namespace app {

// Checks every built-in level file, printing one "file:line: message" line per fault and a summary.
// Returns the exit code: 0 when every file is sound, 1 otherwise.
int checkLevels(std::ostream& out);

}  // namespace app
