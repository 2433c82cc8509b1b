#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace game {

// Keeps an object facing the main camera, optionally turning about the vertical axis only.
class LookAtTarget : public engine::Component {
 public:
  bool Only_Y = false;  // true: turn about the vertical axis only
  // Scene settings kept for the scene's sake; the facing reads neither.
  float _speed = 0.5f;
  engine::Vec3 _lookAtTarget{0.0f};

  void onFirstFrame() override;
  void onFrame() override;

 private:
  engine::Ref<engine::Transform> _target;  // the main camera, found on the first frame
};

}  // namespace game
