/*
 * Keeps a plain list of non-owning camera pointers and scans it for the winner on request, so a
 * camera must be removed before it is destroyed.
 */
#include "platform/render/VirtualCameraRegistry.h"

#include <algorithm>

#include "platform/render/VirtualCamera.h"

namespace engine {

// Adding a camera twice leaves one entry.
void VirtualCameraRegistry::add(VirtualCamera& camera) {
  if (std::find(live_.begin(), live_.end(), &camera) == live_.end()) live_.push_back(&camera);
}

void VirtualCameraRegistry::remove(VirtualCamera& camera) { std::erase(live_, &camera); }

VirtualCamera* VirtualCameraRegistry::best() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : live_) {
    // Ties compare order(), so the position in the list does not matter.
    if (!best || camera->priority > best->priority ||
        (camera->priority == best->priority && camera->order() < best->order())) {
      best = camera;
    }
  }
  return best;
}

}  // namespace engine
