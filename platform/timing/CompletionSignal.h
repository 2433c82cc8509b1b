#pragma once

namespace engine {

// Set once by something that finishes (a tween sequence completing or being stopped); routines
// can wait on it without knowing what it belongs to.
struct CompletionSignal {
  bool done = false;
};

}  // namespace engine
