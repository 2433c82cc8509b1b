#pragma once

namespace engine {

class Input;

// Told once per frame, in the input phase, after Input has taken this frame's state from its
// queue; the place for work that must come before every component step (the UI's pointer pass).
class InputListener {
 public:
  virtual ~InputListener() = default;
  virtual void inputFrame(const Input& input) = 0;
};

}  // namespace engine
