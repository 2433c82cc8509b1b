/*
 * Keeps a held flag and a direction per slot and works out the combined push from them on demand,
 * so keys may be released in any order.
 */
#include "platform/input/SteerKeys.h"

#include "platform/input/Input.h"

namespace engine {

void SteerKeys::set(int slot, Vec2 direction, bool held) {
  if (slot < 0 || slot >= kMaxKeys) return;
  held_[static_cast<std::size_t>(slot)] = held;
  directions_[slot] = direction;
}

void SteerKeys::releaseAll() { held_.reset(); }

Vec2 SteerKeys::push() const {
  Vec2 push{0.0f};
  // Left, right and up held together give (-1, 0) + (1, 0) + (0, 1) = (0, 1).
  for (const Vec2 direction : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}}) {
    bool held = false;
    for (int slot = 0; slot < kMaxKeys && !held; ++slot) {
      held = held_[static_cast<std::size_t>(slot)] && directions_[slot] == direction;
    }
    if (held) push += direction;
  }
  return push;
}

void SteerKeys::applyTo(Input& input) const {
  const Vec2 now = push();
  input.setAxis("Horizontal", now.x);
  input.setAxis("Vertical", now.y);
}

}  // namespace engine
