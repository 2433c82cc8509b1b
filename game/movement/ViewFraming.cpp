#include "game/movement/ViewFraming.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace game {

engine::Vec3 framedView(engine::Vec3 subject, float span, float pitch, float lowered, const engine::Camera& camera,
                        engine::Vec2 screen) {
  const float aspect = camera.viewAspect(screen);
  const float halfTanV = std::tan(glm::radians(camera.fieldOfViewAt(aspect)) / 2);
  const float halfTanH = halfTanV * aspect;
  if (!(halfTanH > 0.0f && span > 0.0f)) return camera.transform().position();
  // Distance along the view's axis at which the width spans `span`; the subject then sits below
  // the axis by its share of the view's half height.
  const float depth = span / 2 / halfTanH;
  const float below = lowered * halfTanV * depth;
  const float tilt = glm::radians(pitch);
  const engine::Vec3 forward{0.0f, -std::sin(tilt), std::cos(tilt)};
  const engine::Vec3 up{0.0f, std::cos(tilt), std::sin(tilt)};
  return subject - forward * depth + up * below;
}

}  // namespace game
