#pragma once

#include <iosfwd>

#include "app/scenario/ScenarioRunner.h"

namespace engine {
class Engine;
}

namespace app {

class GameSession;

// Plays `levels` levels in a row as a player would, through the scenario driver's input (the
// joystick and buttons): accepts the request, loads at machines, walks the art, lets the dustbin
// take what is left, irons, picks a keychain, poses and goes on. Prints one line per level to
// `out`. Returns 0 when every level was won, 1 otherwise (with one line on `err`).
// With a window's hooks every frame is shown, so people can watch.
int runAutoplay(engine::Engine& engine, float frameTime, int levels, std::ostream& out, std::ostream& err,
                const ScenarioHooks& hooks = {});
int runAutoplay(GameSession& game, int levels, std::ostream& out, std::ostream& err);

}  // namespace app
