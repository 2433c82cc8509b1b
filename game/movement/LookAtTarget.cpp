/*
 * Finds the tagged main camera once, on the first frame, and turns the object towards it each
 * frame; without a camera the rotation stays untouched.
 */
#include "game/movement/LookAtTarget.h"

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

namespace game {

void LookAtTarget::onFirstFrame() {
  engine::SceneObject* camera = scene().findWithTag(engine::Camera::kMainCameraTag);
  _target = camera ? &camera->transform() : nullptr;
}

void LookAtTarget::onFrame() {
  const engine::Transform* target = _target.get();
  if (!target) return;
  engine::Transform& self = transform();
  self.lookAt(target->position(), engine::kUp);
  // Drops the pitch that lookAt has just given.
  if (Only_Y) self.setEulerAngles({0.0f, engine::yawOf(self.rotation()), 0.0f});
}

}  // namespace game
