#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/VirtualCamera.h"

namespace engine {

// Sits on the main camera and, late in every frame while enabled, places its object where the best
// live virtual camera wants it: the position eased by that camera's damping, the rotation at once.
// While disabled it leaves the transform alone, so other components can move the camera.
class CameraBrain : public Component {
 public:
  void onLateFrame() override;

  // The next late step places the camera where the virtual camera wants it, undamped: a cut.
  void cut() { cutNext_ = true; }

  // The virtual camera applied in the last late step; null when there was none.
  VirtualCamera* activeCamera() const { return active_.get(); }

  void onDisable() override { active_ = nullptr; }

 private:
  Ref<VirtualCamera> active_;
  bool cutNext_ = false;
};

}  // namespace engine
