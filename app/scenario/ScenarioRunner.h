#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "app/scenario/ScenarioScript.h"

namespace engine {
class Engine;
}

namespace app {

// What a window adds to a scripted run: work after each frame (showing it), and `shot`, which
// writes a PNG of the screen and answers empty, or why it could not. Without them a run is headless.
struct ScenarioHooks {
  std::function<void()> afterFrame;
  std::function<std::string(const std::string& file)> shot;
};

// Runs a parsed script on `engine`, which the caller has loaded with the game scene, one frame of
// `frameTime` simulated seconds at a time. Dumps go to `out`, one line each; a command that cannot
// be carried out (a PATH naming nothing, a walk that does not arrive) writes FILE:LINE: message to
// `err` and stops the run. Returns the exit code: 0 when the script ends, quits or the game asks
// to quit, 2 after an error.
int runScenario(engine::Engine& engine, const Script& script, float frameTime, std::ostream& out, std::ostream& err,
                const ScenarioHooks& hooks = {});

}  // namespace app
