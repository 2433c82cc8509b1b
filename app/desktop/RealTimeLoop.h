#pragma once

#include <functional>

namespace engine {
class Engine;
}

namespace app {

// What a loop in real time reads and waits on: a steady clock in seconds, and a sleep of about
// the seconds given. The window's is SDL's; a test brings its own.
struct LoopClock {
  std::function<double()> now;
  std::function<void(double seconds)> sleep;
};

// Runs `frame` with the real time since the previous frame, at the engine's target frame rate
// (sleeping while the next frame is not due), until `frame` returns false or the game quits.
void playInRealTime(engine::Engine& engine, const LoopClock& clock, const std::function<bool(float)>& frame);

}  // namespace app
