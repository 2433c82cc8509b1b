#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace game {

// Keeps an object facing the main camera, optionally turning about the vertical axis only.
class LookAtTarget : public engine::Component {
 public:
  bool Only_Y = false;

  void onFirstFrame() override;
  void onFrame() override;

 private:
  engine::Ref<engine::Transform> _target;
};

}  // namespace game
