/*
 * Moves the camera's transform toward the best virtual camera once per late frame; with none, it
 * stays put and a requested cut waits.
 */
#include "platform/render/CameraBrain.h"

#include <algorithm>

#include "platform/render/VirtualCameraRegistry.h"

namespace engine {

void CameraBrain::onLateFrame() {
  VirtualCamera* best = services().get<VirtualCameraRegistry>().best();
  active_ = best;
  if (!best) return;
  Transform& camera = transform();
  const float keep = cutNext_ ? 0.0f : std::clamp(best->damping, 0.0f, 1.0f);
  cutNext_ = false;
  const Vec3 position = lerp(best->wantedPosition(), camera.position(), keep);
  // Rotation is asked for from the eased position, not the wanted one.
  camera.setPositionAndRotation(position, best->wantedRotation(position));
}

}  // namespace engine
