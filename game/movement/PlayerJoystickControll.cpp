#include "game/movement/PlayerJoystickControll.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "game/movement/PlayerAnimation.h"
#include "game/script/ScriptBinding.h"
#include "platform/core/FrameClock.h"
#include "platform/input/Input.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Animator.h"
#include "platform/ui/FloatingJoystick.h"

namespace game {
namespace {

// Length of the facing vector per unit of stick deflection.
constexpr float kFacingLength = 180.0f;
// Below this squared length the facing vector counts as zero and the rotation is left alone.
constexpr float kZeroFacingSquared = 9.9999994e-11f;
// The ground probe: a sphere at the character's feet against layers 0 and 1.
constexpr float kGroundProbeRadius = 0.3f;
constexpr std::uint32_t kGroundLayers = 0b11;
// Push into the ground while standing on it, so the controller keeps the character down slopes.
constexpr float kGroundedVelY = -2.0f;
constexpr float kGravity = 9.81f;
constexpr float kZeroMovementLength = 0.00001f;
// The few colliders that can lie under the character at once.
constexpr std::size_t kGroundHitsReserved = 8;

float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

void PlayerJoystickControll::onCreate() {
  me = this;
  numberToChangeSpeed = 1;
  groundHits_.reserve(kGroundHitsReserved);
}

void PlayerJoystickControll::onFrame() {
  if (stopMoving) {
    inputX = 0.0f;
    inputY = 0.0f;
    MovementVector = engine::Vec3(0.0f);
    return;
  }

  if (input().keyDown(engine::Key::Space)) Animator->setBool(player_animation::IsDancing, true);

  inputY = joistick->vertical();
  inputX = joistick->horizontal();

  const float speedSmooth = clamp01(moveSmooth);
  if (touchControls) {
    const float target = moveSpeed * joistickReplyCurve.evaluate(glm::length(joistick->direction()));
    currentSpeed = (currentSpeed + (target - currentSpeed) * speedSmooth) * static_cast<float>(NumberToChangeSpeed());
  } else {
    inputY = input().axis("Vertical");
    inputX = input().axis("Horizontal");
    currentSpeed = currentSpeed + (moveSpeed - currentSpeed) * speedSmooth;
  }

  const engine::Vec3 forward = stableForward->forward();
  const engine::Vec3 right = stableForward->right();
  const engine::Vec3 up = stableForward->up();
  if (std::max(std::abs(inputY), std::abs(inputX)) > 0.0f) {
    const engine::Vec3 desired = (forward * inputY + right * inputX) * kFacingLength;
    lookRotation = lookRotation + (desired - lookRotation) * clamp01(turnSmooth);
    isMoving = true;
  } else {
    // Released: a second smoothing this frame, towards rest.
    currentSpeed = currentSpeed + (0.0f - currentSpeed) * speedSmooth;
    isMoving = false;
  }

  const float dt = clock().deltaTime;
  // velY is already a displacement per frame, not a speed.
  velocity = forward * (inputY * dt * currentSpeed) + right * (inputX * dt * currentSpeed) + up * velY;

  if (glm::dot(lookRotation, lookRotation) >= kZeroFacingSquared) {
    transform().setRotation(engine::lookRotation(lookRotation, engine::kUp));
  }

  m_controller->move(velocity);
}

void PlayerJoystickControll::onPhysicsStep() {
  isGrounded = physics().overlapSphere(transform().position(), kGroundProbeRadius, kGroundLayers, groundHits_) > 0;
  if (isGrounded) {
    velY = kGroundedVelY;
  } else {
    velY = velY - kGravity * clock().deltaTime;
  }

  const engine::Vec3 input{inputX, 0.0f, inputY};
  const float length = glm::length(input);
  MovementVector = length > kZeroMovementLength ? input / length : engine::Vec3(0.0f);
}

void PlayerJoystickControll::onLateFrame() {
  // Asked every frame, so anything else that set the state is overruled at once.
  const bool running = glm::length(MovementVector) > 0.0f;
  Animator->setBool(player_animation::IsRunning, running);
  Animator->play(running ? player_animation::Run : player_animation::Idle);
}

void bindScript(ScriptBinding& script, const PlayerJoystickControll*) {
  using J = PlayerJoystickControll;
  script.field<&J::joistick>("joistick")
      .field<&J::m_controller>("m_controller")
      .field<&J::stableForward>("stableForward")
      .field<&J::Animator>("Animator");
}

}  // namespace game
