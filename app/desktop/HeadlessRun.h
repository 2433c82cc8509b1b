#pragma once

#include "app/session/AppOptions.h"

namespace app {

// Runs the game on the simulated clock: a fixed frame time of 1 / fps, until --frames or a quit.
int runHeadless(const AppOptions& options);

}  // namespace app
