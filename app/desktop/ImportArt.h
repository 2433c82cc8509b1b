#pragma once

#include <ostream>

#include "app/session/AppOptions.h"

namespace app {

// --import-art: turns the picture into a level file at --out (or beside the picture, named after
// it), replacing it atomically. Prints one line to `out` on success and one line naming the
// picture and the fault to `err` otherwise. Returns the exit code: 0, or 1 for a bad picture.
int importArtFile(const AppOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
