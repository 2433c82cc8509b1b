#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

// An on-screen stick that appears where a finger goes down on no button (the pointer router hands
// it those presses) and whose handle follows the finger up to `handleRange` pixels from there.
// The deflection is the handle's offset over the range, kept within the unit circle; horizontal()
// and vertical() are its components, both 0 while its length is below the dead zone. Lifting the
// finger, or deactivating the object, lets the stick go. Positions are screen pixels (origin
// bottom-left, y up). An inactive or disabled joystick reads zero and takes no presses.
class FloatingJoystick : public Component {
 public:
  float horizontal() const { return direction().x; }
  float vertical() const { return direction().y; }
  // (horizontal, vertical); its length is at most 1.
  Vec2 direction() const;

  // A length of the deflection, in [0, 1).
  float deadZone() const { return deadZone_; }
  void setDeadZone(float deadZone);
  float handleRange() const { return handleRange_; }
  void setHandleRange(float pixels);

  // What the renderer draws: whether the stick is up, where, and where its handle is.
  bool shown() const { return shown_; }
  Vec2 centre() const { return centre_; }
  Vec2 handleOffset() const { return deflection_ * handleRange_; }

  // The finger's path, from the pointer router.
  void fingerDown(Vec2 position);
  void fingerMove(Vec2 position);
  void fingerUp() { release(); }

  // Holds the stick at a deflection, as a finger would (scripted play). Ignored while inactive.
  void hold(Vec2 deflection);
  void release();

  void onEnable() override;
  void onDisable() override;

 private:
  void deflect(Vec2 deflection);

  float deadZone_ = 0.1f;
  float handleRange_ = 150.0f;
  Vec2 deflection_{0.0f};
  Vec2 centre_{0.0f};
  bool shown_ = false;
  bool fingerOn_ = false;
};

}  // namespace engine
