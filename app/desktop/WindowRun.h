#pragma once

#include "app/session/AppOptions.h"

namespace app {

// Plays the game in a window on the real clock until the window closes or the game quits. Bounded
// runs (--frames, --script) go on the simulated clock, so their pictures do not depend on the
// machine's speed, and with --screenshot or --script they may draw through SDL's offscreen driver
// when there is no display. An interactive run without a display says so in one line and returns 2.
int runWindow(const AppOptions& options);

}  // namespace app
