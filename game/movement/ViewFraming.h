#pragma once

#include "platform/core/Math.h"

namespace engine {
class Camera;
}

namespace game {

// Where a camera stands to show `span` metres across the screen's width at `subject`, tilted down
// by `pitch` degrees (no yaw), with the subject `lowered` of the way from the view's middle to its
// bottom edge (0 in the middle, negative above it): for close views of the win and the pose,
// framed for the screen's shape with the camera's field of view as it is.
engine::Vec3 framedView(engine::Vec3 subject, float span, float pitch, float lowered, const engine::Camera& camera,
                        engine::Vec2 screen);

}  // namespace game
