#pragma once

#include "platform/core/Math.h"

namespace engine {
class Transform;
}

namespace app {

// How near a walk's goal, on the ground, the character counts as there: the stick is let go, as a
// player lets go at a machine (pushing on into its body can take the character in and out of the
// machine's pad).
inline constexpr float kArrivalDistance = 0.3f;

// The stick deflection that moves the character along `direction` on the ground plane. The
// joystick is read relative to a heading reference: pushing up moves along its forward axis and
// pushing right along its right axis, both taken flat on the ground; without a heading, along world
// z and x. The result has length 1, or is zero when `direction` has no ground-plane part.
engine::Vec2 stickToward(engine::Vec3 direction, const engine::Transform* heading);

}  // namespace app
