#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace game {

// Places the main camera in the starting-room and art views, and keeps the heading reference
// level and turned with the camera in every mode.
class Camera_Follow : public engine::Component {
 public:
  inline static engine::Ref<Camera_Follow> instance;

  float smoothSpeed = 0.125f;
  engine::Vec3 offset{0.0f, 6.0f, -9.0f};
  std::vector<engine::Ref<engine::Transform>> targetList;
  int currentTarget = 0;
  engine::Ref<engine::Transform> stableForward;

  void onCreate() override { instance = this; }
  void onFirstFrame() override;
  void onPhysicsStep() override;
  void onLateFrame() override;
};

}  // namespace game
