#include "app/session/WalkSteering.h"

#include "platform/core/Transform.h"

namespace app {
namespace {

constexpr float kTinyLength = 1e-6f;

// `axis` laid flat on the ground and made unit length; `fallback` when it points straight up or down.
engine::Vec3 flat(engine::Vec3 axis, engine::Vec3 fallback) {
  axis.y = 0.0f;
  const float length = glm::length(axis);
  return length < kTinyLength ? fallback : axis / length;
}

}  // namespace

engine::Vec2 stickToward(engine::Vec3 direction, const engine::Transform* heading) {
  const engine::Vec3 forward = heading ? flat(heading->forward(), engine::kForward) : engine::kForward;
  const engine::Vec3 right = heading ? flat(heading->right(), engine::kRight) : engine::kRight;
  const engine::Vec3 wanted = flat(direction, engine::Vec3(0.0f));
  const engine::Vec2 stick{glm::dot(wanted, right), glm::dot(wanted, forward)};
  const float length = glm::length(stick);
  return length < kTinyLength ? engine::Vec2(0.0f) : stick / length;
}

}  // namespace app
