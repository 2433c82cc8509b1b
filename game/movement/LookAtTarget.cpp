#include "game/movement/LookAtTarget.h"

#include <string_view>

#include "platform/core/Scene.h"

namespace game {
namespace {

constexpr std::string_view kMainCameraTag = "MainCamera";

}  // namespace

void LookAtTarget::onFirstFrame() {
  engine::SceneObject* camera = scene().findWithTag(kMainCameraTag);
  _target = camera ? &camera->transform() : nullptr;
}

void LookAtTarget::onFrame() {
  const engine::Transform* target = _target.get();
  if (!target) return;
  engine::Transform& self = transform();
  self.lookAt(target->position(), engine::kUp);
  if (Only_Y) self.setEulerAngles({0.0f, engine::yawOf(self.rotation()), 0.0f});
}

}  // namespace game
