/*
 * Turns finger positions or a given deflection into a stick reading no longer than 1. A press sets
 * the centre, moves are measured from it, and both these and hold() pass through deflect(), which
 * bounds the stored value. Enabling registers the stick, which is how the pointer router finds it;
 * disabling lets it go first.
 */
#include "platform/ui/FloatingJoystick.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/UiRegistry.h"

namespace engine {

Vec2 FloatingJoystick::direction() const {
  if (!isActiveAndEnabled() || glm::length(deflection_) < deadZone_) return Vec2(0.0f);
  return deflection_;
}

void FloatingJoystick::setDeadZone(float deadZone) { deadZone_ = std::clamp(deadZone, 0.0f, 0.99f); }

void FloatingJoystick::setHandleRange(float pixels) {
  // A range of nothing would divide by zero; one pixel is the least that means anything.
  handleRange_ = std::max(pixels, 1.0f);
}

void FloatingJoystick::fingerDown(Vec2 position) {
  if (!isActiveAndEnabled()) return;
  centre_ = position;
  shown_ = true;
  fingerOn_ = true;
  deflect(Vec2(0.0f));
}

void FloatingJoystick::fingerMove(Vec2 position) {
  if (!fingerOn_ || !isActiveAndEnabled()) return;
  // With a range of 150, a finger 75 pixels right of the centre gives (0.5, 0); at 300 pixels
  // deflect() cuts 2 to 1.
  deflect((position - centre_) / handleRange_);
}

void FloatingJoystick::hold(Vec2 deflection) {
  if (!isActiveAndEnabled()) return;
  shown_ = true;
  fingerOn_ = false;
  deflect(deflection);
}

void FloatingJoystick::release() {
  deflection_ = Vec2(0.0f);
  shown_ = false;
  fingerOn_ = false;
}

void FloatingJoystick::deflect(Vec2 deflection) {
  if (!std::isfinite(deflection.x) || !std::isfinite(deflection.y)) deflection = Vec2(0.0f);
  const float length = glm::length(deflection);
  deflection_ = length > 1.0f ? deflection / length : deflection;
}

void FloatingJoystick::onEnable() { services().get<UiRegistry>().add(*this); }

void FloatingJoystick::onDisable() {
  release();
  services().get<UiRegistry>().remove(*this);
}

}  // namespace engine
