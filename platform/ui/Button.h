#pragma once

#include <functional>
#include <utility>

#include "platform/core/Component.h"

namespace engine {

// A pressable control on an object with a rect. A finger clicks it by going down on it and lifting
// while still over it, unless the finger started a drag on the way. The handler runs in the input
// phase of the frame. Only an active, enabled, interactable button takes presses.
class Button : public Component {
 public:
  void setOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
  // What a press runs, so that the game can tell which of its operations a button is bound to.
  const std::function<void()>& onClick() const { return onClick_; }
  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }
  bool usable() const { return interactable_ && isActiveAndEnabled(); }
  // The pressed look: a finger is holding the button down. Set by the pointer router.
  bool held() const { return held_; }
  void setHeld(bool held) { held_ = held; }

  // Runs the handler now if the button is usable; false when it is not.
  bool click();
  // A press as a finger would make it, wherever the button is on screen: the click lands in the
  // next frame's input phase if the button is still usable then.
  void press();

  void onDisable() override { held_ = false; }

 private:
  std::function<void()> onClick_;
  bool interactable_ = true;
  bool held_ = false;
};

}  // namespace engine
