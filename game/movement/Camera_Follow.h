#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace engine {
class Camera;
}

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
  // Share of the art view's design offset the camera keeps (1 at most); the win sets it so that
  // what is ironed fills the screen.
  float artViewReach = 1.0f;

  // Sets artViewReach so that the art view shows `span` metres across the view's narrower side on
  // this screen, once the camera's field of view is `fieldOfView` degrees at its design shape.
  void frameArtView(float span, const engine::Camera& camera, float fieldOfView, engine::Vec2 screen);
  // Where the art view stands at its design distance; where the camera is when it has no art target.
  engine::Vec3 artViewFromAfar() const;

  void onCreate() override { instance = this; }
  void onFirstFrame() override;
  void onPhysicsStep() override;
  void onLateFrame() override;
};

class ScriptBinding;
// What scripts may reach of a Camera_Follow: the views it follows.
void bindScript(ScriptBinding& script, const Camera_Follow*);

}  // namespace game
