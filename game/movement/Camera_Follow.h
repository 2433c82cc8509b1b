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
  inline static engine::Ref<Camera_Follow> instance;  // this camera, set at creation

  float smoothSpeed = 0.125f;  // share of the gap to the goal closed per physics step, 0 to 1
  // Metres from the target to the camera; the room and art views rewrite it every physics step.
  engine::Vec3 offset{0.0f, 6.0f, -9.0f};
  // By mode, from the scene builder: the room's view point, the character (never followed: the play
  // camera does that) and the keychain stand.
  std::vector<engine::Ref<engine::Transform>> targetList;
  // The mode: 0 room view, 1 play, 2 art view. StartingRoomManager sets 0 and, once the task is
  // accepted, 1; the win sets 2.
  int currentTarget = 0;
  // The heading reference: the camera's child 0, taken out of its hierarchy on the first frame and
  // turned to the camera's yaw every late frame.
  engine::Ref<engine::Transform> stableForward;
  // Share of the art view's design offset the camera keeps (1 at most); the win sets it so that
  // what is ironed fills the screen.
  float artViewReach = 1.0f;

  // Sets artViewReach so that the art view shows `span` metres across the view's narrower side on
  // this screen, once the camera's field of view is `fieldOfView` degrees at its design shape.
  void frameArtView(float span, const engine::Camera& camera, float fieldOfView, engine::Vec2 screen);
  // Puts the camera on the art view's line inside the starting room, from where it glides in: the
  // room stands far from the play area, and a glide from there would cross its walls.
  void cutToArtView();

  void onCreate() override { instance = this; }
  void onFirstFrame() override;
  void onPhysicsStep() override;
  void onLateFrame() override;

 private:
  // The mode the camera was last placed for; a change to a glide view cuts under reduced motion.
  int placedFor = -1;
};

class ScriptBinding;
// What scripts may reach of a Camera_Follow: the views it follows.
void bindScript(ScriptBinding& script, const Camera_Follow*);

}  // namespace game
