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
  inline static engine::Ref<PlayerJoystickControll> me;  // this mover, set at creation

  // Wired by the scene builder: the stick, the mover that resolves collisions, the heading reference
  // (the camera's "Heading" child, which Camera_Follow keeps level) and the animator.
  engine::Ref<engine::FloatingJoystick> joistick;         // the on-screen stick
  engine::Ref<engine::CharacterController> m_controller;  // takes each frame's displacement
  bool stopMoving = false;            // held in place, stick ignored: the upgrade panel sets it while open
  engine::Vec3 MovementVector{0.0f};  // physics step: unit input direction or zero; picks the animation
  float moveSpeed = 3.0f;             // top speed, m/s; updateUpgradeData sets the stored speed
  float moveSmooth = 0.13f;           // share of the gap to the target speed closed per frame, 0 to 1
  float turnSmooth = 0.1f;            // share of the gap to the wanted facing closed per frame, 0 to 1
  engine::Curve joistickReplyCurve;   // stick deflection (0 to 1) to share of moveSpeed; linear from the builder
  bool touchControls = true;          // false: steer with the "Horizontal" and "Vertical" axes instead
  engine::Ref<engine::Transform> stableForward;  // stick up moves along its forward, right along its right
  engine::Vec3 velocity{0.0f};                   // onFrame: this frame's displacement in metres, handed to m_controller
  engine::Vec3 lookRotation{0.0f};         // onFrame: smoothed facing; settles at 180 times the deflection while held
  engine::Ref<engine::Animator> Animator;  // the character's; "Run" or "Idle" every late frame
  float inputX = 0.0f;                     // onFrame: this frame's sideways input, -1 to 1, right positive
  float inputY = 0.0f;                     // onFrame: this frame's forward input, -1 to 1
  float currentSpeed = 0.0f;               // onFrame: the smoothed speed, m/s
  bool isMoving = false;                   // onFrame: the stick is deflected; nothing reads it
  bool isGrounded = false;                 // the physics step's ground probe touched layer 0 or 1
  float velY = 0.0f;  // physics step: metres per frame along the heading's up; -2 when grounded, else gravity adds

  int NumberToChangeSpeed() const { return numberToChangeSpeed; }
  void setNumberToChangeSpeed(int value) { numberToChangeSpeed = value; }

  void onCreate() override;
  void onFrame() override;
  void onPhysicsStep() override;
  void onLateFrame() override;

 private:
  int numberToChangeSpeed = 1;  // multiplies the joystick speed each frame; 1 at creation, and the setter has no caller
  // What the ground test found; kept so the test allocates nothing once running.
  std::vector<engine::Collider*> groundHits_;
};

class ScriptBinding;
// What scripts may reach of a PlayerJoystickControll: the joystick, character and heading it moves by.
void bindScript(ScriptBinding& script, const PlayerJoystickControll*);

}  // namespace game
