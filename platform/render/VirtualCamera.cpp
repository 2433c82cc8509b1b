/*
 * Works out a virtual camera's wanted pose from its optional targets, falling back to its own
 * transform, and keeps the registry in step as it is enabled and disabled.
 */
#include "platform/render/VirtualCamera.h"

#include "platform/render/VirtualCameraRegistry.h"

namespace engine {

Vec3 VirtualCamera::wantedPosition() const {
  if (const Transform* followed = follow.get()) return followed->position() + followOffset;
  return transform().position();
}

Quat VirtualCamera::wantedRotation(Vec3 cameraPosition) const {
  // Aims from the position passed in, not from wantedPosition().
  if (const Transform* target = lookAt.get()) return lookRotation(target->position() - cameraPosition);
  return transform().rotation();
}

void VirtualCamera::onEnable() { services().get<VirtualCameraRegistry>().add(*this); }

void VirtualCamera::onDisable() { services().get<VirtualCameraRegistry>().remove(*this); }

}  // namespace engine
