/*
 * Turns each frame's pointer state into button clicks, drags or joystick movement. A press picks
 * its receivers once, in begin(): a button, a drag handler or both, or else the joystick, and they
 * keep it until the finger lifts even if it leaves their rects. Movement past the threshold
 * decides between click and drag. With no finger on the stick, the key axes steer it. reset() ends
 * a press from every path: lifting, a new press or disabling.
 */
#include "platform/ui/PointerRouter.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/UiRegistry.h"

namespace engine {

namespace {

// An unusable button or inactive handler does not count, so the press falls through to what lies
// beneath.
bool takesPresses(const SceneObject& object) {
  if (!object.get<RectBox>()) return false;
  const Button* button = object.get<Button>();
  if (button && button->usable()) return true;
  const DragHandler* handler = object.get<DragHandler>();
  return handler && handler->isActiveAndEnabled();
}

// Starts at the pressed object itself and climbs, so a press on a button inside a scrolling row
// can still drag the row.
DragHandler* dragHandlerAtOrAbove(SceneObject& object) {
  for (Transform* at = &object.transform(); at; at = at->parent()) {
    DragHandler* handler = at->object().get<DragHandler>();
    if (handler && handler->isActiveAndEnabled()) return handler;
  }
  return nullptr;
}

}  // namespace

PointerRouter::~PointerRouter() {
  if (listeningTo_) listeningTo_->removeListener(*this);
}

void PointerRouter::onEnable() {
  listeningTo_ = &input();
  listeningTo_->addListener(*this);
}

void PointerRouter::onDisable() {
  reset();
  if (listeningTo_) listeningTo_->removeListener(*this);
  listeningTo_ = nullptr;
}

void PointerRouter::inputFrame(const Input& input) {
  UiRegistry& ui = services().get<UiRegistry>();
  const Screen& pixels = screen();
  // Refitting comes before the press is handled, so hit tests use the layout of the current
  // screen.
  if (pixels.size() != fittedScreen_ || !(pixels.safeInsets() == fittedInsets_)) {
    fittedScreen_ = pixels.size();
    fittedInsets_ = pixels.safeInsets();
    for (Canvas* canvas : ui.canvases()) canvas->fitScreen();
  }
  // The three checks run in this order so that a tap that goes down and up within one frame still
  // begins, moves and ends.
  if (input.pointerWentDown()) begin(input.pointerPressPosition());
  if (pressing_ && input.pointerPosition() != lastPosition_) move(input.pointerPosition());
  if (pressing_ && input.pointerWentUp()) end(input.pointerPosition());
  steerByKeys(input, ui);
}

void PointerRouter::steerByKeys(const Input& input, UiRegistry& ui) {
  // A finger on the stick wins over the keys.
  if (joystick_) return;
  FloatingJoystick* joystick = ui.joystick();
  const Vec2 keys{input.axis(kHorizontalAxis), input.axis(kVerticalAxis)};
  if (keys != Vec2(0.0f)) {
    if (!joystick) return;
    joystick->hold(keys);
    keySteering_ = true;
  } else if (keySteering_) {
    // The flag makes the release happen once, when the keys return to zero, so idle keys do not
    // cancel a deflection held by other code.
    keySteering_ = false;
    if (joystick) joystick->release();
  }
}

SceneObject* PointerRouter::targetAt(Vec2 point) {
  for (Canvas* canvas : services().get<UiRegistry>().canvasesTopFirst()) {
    if (canvas->space() != CanvasSpace::Screen) continue;
    if (SceneObject* hit = targetIn(canvas->transform(), point)) return hit;
  }
  return nullptr;
}

SceneObject* PointerRouter::targetIn(Transform& node, Vec2 point) const {
  SceneObject& object = node.object();
  if (!object.activeInHierarchy()) return nullptr;
  const auto& children = node.children();
  // Runs backwards, and children come before the object itself, because later siblings and
  // children are drawn on top.
  for (std::size_t i = children.size(); i-- > 0;) {
    if (SceneObject* hit = targetIn(*children[i], point)) return hit;
  }
  if (takesPresses(object) && object.get<RectBox>()->containsWorldPoint(point)) return &object;
  return nullptr;
}

void PointerRouter::begin(Vec2 position) {
  reset();
  pressing_ = true;
  pressPosition_ = position;
  lastPosition_ = position;
  if (SceneObject* target = targetAt(position)) {
    Button* button = target->get<Button>();
    if (button && button->usable()) {
      button->setHeld(true);
      button_ = button;
    }
    dragHandler_ = dragHandlerAtOrAbove(*target);
    return;
  }
  if (FloatingJoystick* joystick = services().get<UiRegistry>().joystick()) {
    joystick->fingerDown(position);
    joystick_ = joystick;
  }
}

void PointerRouter::move(Vec2 position) {
  const Vec2 delta = position - lastPosition_;
  lastPosition_ = position;
  if (FloatingJoystick* joystick = joystick_.get()) {
    joystick->fingerMove(position);
    return;
  }
  DragHandler* handler = dragHandler_.get();
  if (!handler || !handler->isActiveAndEnabled()) return;
  if (dragging_) {
    handler->dragMoved({pressPosition_, position, delta});
    return;
  }
  // Measured from the press rather than the last position, so a slow drag adds up over several
  // frames.
  if (glm::length(position - pressPosition_) < kDragThreshold) return;
  dragging_ = true;
  if (Button* button = button_.get()) button->setHeld(false);
  button_ = nullptr;
  handler->dragBegan({pressPosition_, position, Vec2(0.0f)});
  // The handler may have been disabled by its own began step.
  if (handler == dragHandler_.get() && handler->isActiveAndEnabled()) {
    // The first move carries the whole distance from the press, so the content catches up with the
    // finger instead of lagging by the threshold.
    handler->dragMoved({pressPosition_, position, position - pressPosition_});
  }
}

void PointerRouter::end(Vec2 position) {
  DragHandler* handler = dragHandler_.get();
  if (dragging_ && handler && handler->isActiveAndEnabled()) handler->dragEnded({pressPosition_, position, Vec2(0.0f)});
  // A press that became a drag does not click, and neither does one lifted outside the button.
  Button* button = dragging_ ? nullptr : button_.get();
  const RectBox* rect = button ? button->object().get<RectBox>() : nullptr;
  const bool overButton = rect && rect->containsWorldPoint(position);
  reset();  // lets the joystick go and lifts the button's pressed look
  // Clicking comes last, so whatever it sets off finds the router with no press in progress.
  if (overButton) button->click();
}

void PointerRouter::reset() {
  if (Button* button = button_.get()) button->setHeld(false);
  if (FloatingJoystick* joystick = joystick_.get()) joystick->fingerUp();
  button_ = nullptr;
  dragHandler_ = nullptr;
  joystick_ = nullptr;
  pressing_ = false;
  dragging_ = false;
}

}  // namespace engine
