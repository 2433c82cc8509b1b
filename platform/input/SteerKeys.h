#pragma once

#include <bitset>

#include "platform/core/Math.h"

namespace engine {

class Input;

// The steering keys a window backend sees held (arrows and WASD, say) and the push they make
// together: opposite keys cancel, and two keys of the same direction held together push once.
// Keys are slots in the backend's own table of keys.
class SteerKeys {
 public:
  static constexpr int kMaxKeys = 16;

  // Records key `slot` as held or let go; `direction` is one of the four unit directions.
  void set(int slot, Vec2 direction, bool held);
  // Lets every key go, for when releases can no longer arrive (the application went away).
  void releaseAll();
  Vec2 push() const;
  // Puts push() on the input's "Horizontal" and "Vertical" axes.
  void applyTo(Input& input) const;

 private:
  std::bitset<kMaxKeys> held_;
  Vec2 directions_[kMaxKeys] = {};
};

}  // namespace engine
