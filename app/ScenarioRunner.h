#pragma once

#include <iosfwd>

#include "app/ScenarioScript.h"

namespace engine {
class Engine;
}

namespace app {

// Runs a parsed script on `engine`, which the caller has loaded with the game scene, one frame of
// `frameTime` simulated seconds at a time. Dumps go to `out`, one line each; a command that cannot
// be carried out (a PATH naming nothing, a walk that does not arrive) writes FILE:LINE: message to
// `err` and stops the run. Returns the exit code: 0 when the script ends, quits or the game asks
// to quit, 2 after an error.
int runScenario(engine::Engine& engine, const Script& script, float frameTime, std::ostream& out, std::ostream& err);

}  // namespace app
