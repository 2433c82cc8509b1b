#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputListener.h"

namespace engine {

class Button;
class DragHandler;
class FloatingJoystick;
class SceneObject;
class Transform;
class UiRegistry;

// The UI's pointer pass. Placed once in the scene, it listens to Input and runs in the input phase
// of every frame, before any component step:
// - it refits the canvases when the screen size or its safe insets change;
// - a press is hit-tested against the active screen-space canvases, top-most first; the top-most
//   usable button or enabled drag handler under the finger takes it, and any other press goes to
//   the floating joystick;
// - a press on a button clicks it when the finger lifts over it; a finger that moves
//   kDragThreshold pixels starts a drag on the nearest drag handler at or above what it hit, which
//   cancels the click;
// - the joystick follows its finger until the finger lifts;
// - while no finger holds the stick, the "Horizontal" and "Vertical" axes (arrow keys and WASD on
//   a desktop) hold it at their deflection, and letting the keys go releases it.
// Input must not be replaced (Engine::setInput) while a router listens to it.
class PointerRouter : public Component, public InputListener {
 public:
  static constexpr float kDragThreshold = 10.0f;  // screen pixels
  static constexpr std::string_view kHorizontalAxis = "Horizontal";
  static constexpr std::string_view kVerticalAxis = "Vertical";

  ~PointerRouter() override;

  // The object that a press at this screen point would go to, or null when it would go to the
  // joystick; for scripted presses that must miss every button.
  SceneObject* targetAt(Vec2 point);

  void inputFrame(const Input& input) override;
  void onEnable() override;
  void onDisable() override;

 private:
  void begin(Vec2 position);
  void move(Vec2 position);
  void end(Vec2 position);
  void reset();
  void steerByKeys(const Input& input, UiRegistry& ui);
  SceneObject* targetIn(Transform& node, Vec2 point) const;

  Input* listeningTo_ = nullptr;
  Vec2 fittedScreen_{0.0f};
  ScreenInsets fittedInsets_;
  bool pressing_ = false;
  bool dragging_ = false;
  bool keySteering_ = false;
  Vec2 pressPosition_{0.0f};
  Vec2 lastPosition_{0.0f};
  Ref<Button> button_;
  Ref<DragHandler> dragHandler_;
  Ref<FloatingJoystick> joystick_;
};

}  // namespace engine
