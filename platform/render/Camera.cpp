/*
 * Turns a camera's settings and its object's transform into projection numbers, finds the main
 * camera and renders on request. The reserved strip sets the view's height, that height its
 * aspect, and the aspect may widen the field of view, so viewProjection needs the aspect from
 * viewAspect, not the whole screen's.
 */
#include "platform/render/Camera.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Log.h"
#include "platform/render/LayoutScale.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneWalk.h"

namespace engine {

float Camera::fieldOfViewAt(float aspect, float designFieldOfView) const {
  if (!(designAspect > 0.0f && aspect > 0.0f && aspect < designAspect)) return designFieldOfView;
  // Width follows tan(half angle) times aspect, so holding it scales the tangent: 60 degrees
  // designed for 0.5 becomes about 98 at 0.25.
  const float halfTan = std::tan(glm::radians(designFieldOfView) / 2) * designAspect / aspect;
  return glm::degrees(2 * std::atan(halfTan));
}

Mat4 Camera::viewProjection(float aspect) const {
  const Transform& eye = transform();
  const Mat4 view = glm::lookAtLH(eye.position(), eye.position() + eye.forward(), eye.up());
  return glm::perspectiveLH_NO(glm::radians(fieldOfViewAt(aspect)), aspect, nearClip, farClip) * view;
}

int Camera::reservedPixels(Vec2 screen) const {
  if (!(reservedBottom > 0.0f)) return 0;
  const int pixels = static_cast<int>(std::lround(reservedBottom * layoutScaleFor(screen)));
  // Leaves the view at least one pixel row, however large the strip.
  return std::clamp(pixels, 0, std::max(static_cast<int>(screen.y) - 1, 0));
}

float Camera::viewAspect(Vec2 screen) const {
  const float height = screen.y - static_cast<float>(reservedPixels(screen));
  return height > 0.0f ? screen.x / height : 1.0f;
}

bool Camera::isMain() const { return object().tag() == kMainCameraTag; }

Camera* Camera::findMain(const Scene& scene) {
  Camera* found = nullptr;
  forEachActiveObject(scene, [&found](SceneObject& object) {
    // The walk goes on after a match, so later objects must not replace the first.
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
    log().error(fmt::format("Camera {}: nothing rendered, it has no render target", object().name()));
    return false;
  }
  renderer().renderCamera(*this, *target);
  return true;
}

}  // namespace engine
