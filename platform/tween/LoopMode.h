#pragma once

namespace engine {

// How a tween plays past its end.
enum class LoopMode {
  // Plays once and completes.
  None,
  // Starts over from the start value at the end of each play.
  Restart,
  // Plays forward, then back, then forward again.
  Yoyo,
};

}  // namespace engine
