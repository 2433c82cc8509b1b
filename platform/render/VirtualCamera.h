#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {

// A camera placement that a CameraBrain applies to the real camera. The brain takes the live virtual
// camera (active and enabled) of highest priority; ties go to the one created first.
class VirtualCamera : public Component {
 public:
  // Followed object; none: the virtual camera's own position.
  Ref<Transform> follow;
  // World-space offset from the followed object.
  Vec3 followOffset{0.0f};
  // Object looked at; none: the virtual camera's own rotation.
  Ref<Transform> lookAt;
  // Fraction of the remaining distance to the wanted position left for later frames, in [0, 1]:
  // 0 keeps the camera rigidly in place, 0.9 glides (a tenth of the way each frame).
  float damping = 0.0f;
  int priority = 0;

  // Where the camera should be this frame and where it should look, before damping.
  Vec3 wantedPosition() const;
  Quat wantedRotation(Vec3 cameraPosition) const;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
