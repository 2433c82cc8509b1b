#include "platform/render/Camera.h"

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/render/SceneWalk.h"

namespace engine {

bool Camera::isMain() const { return object().tag() == kMainCameraTag; }

Camera* Camera::findMain(const Scene& scene) {
  Camera* found = nullptr;
  forEachActiveObject(scene, [&found](SceneObject& object) {
    if (found || object.tag() != kMainCameraTag) return;
    for (const auto& component : object.components()) {
      auto* camera = dynamic_cast<Camera*>(component.get());
      if (camera && camera->isActiveAndEnabled()) {
        found = camera;
        return;
      }
    }
  });
  return found;
}

bool Camera::renderOnce() {
  if (!target) {
    engine().log().error(fmt::format("Camera {}: nothing rendered, it has no render target", object().name()));
    return false;
  }
  engine().renderer().renderCamera(*this, *target);
  return true;
}

}  // namespace engine
