#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Curve.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace engine {
class Animator;
class CharacterController;
class Collider;
class FloatingJoystick;
}  // namespace engine

namespace game {

// Turns the on-screen joystick into motion of the character, relative to a level heading.
class PlayerJoystickControll : public engine::Component {
 public:
  inline static engine::Ref<PlayerJoystickControll> me;

  engine::Ref<engine::FloatingJoystick> joistick;
  engine::Ref<engine::CharacterController> m_controller;
  bool stopMoving = false;
  engine::Vec3 MovementVector{0.0f};
  float moveSpeed = 3.0f;
  float moveSmooth = 0.13f;
  float turnSmooth = 0.1f;
  engine::Curve joistickReplyCurve;
  bool touchControls = true;
  engine::Ref<engine::Transform> stableForward;
  engine::Vec3 velocity{0.0f};
  engine::Vec3 lookRotation{0.0f};
  engine::Ref<engine::Animator> Animator;
  float inputX = 0.0f;
  float inputY = 0.0f;
  float currentSpeed = 0.0f;
  bool isMoving = false;
  bool isGrounded = false;
  float velY = 0.0f;

  int NumberToChangeSpeed() const { return numberToChangeSpeed; }
  void setNumberToChangeSpeed(int value) { numberToChangeSpeed = value; }

  void onCreate() override;
  void onFrame() override;
  void onPhysicsStep() override;
  void onLateFrame() override;

 private:
  int numberToChangeSpeed = 1;
  // What the ground test found; kept so the test allocates nothing once running.
  std::vector<engine::Collider*> groundHits_;
};

class ScriptBinding;
// What scripts may reach of a PlayerJoystickControll: the joystick, character and heading it moves by.
void bindScript(ScriptBinding& script, const PlayerJoystickControll*);

}  // namespace game
