/*
 * Producers append events to a queue, and beginFrame() drains it up to the first event that
 * apply() defers. The per-frame flags are cleared before the drain and the axes are latched after
 * it; only then do listeners and posted actions run, so both see the finished state. The held
 * pointer and its position carry over between frames.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace engine {

Input::Input() {
  queue_.reserve(64);
  posted_.reserve(8);
  postedScratch_.reserve(8);
  listeners_.reserve(4);
}

void Input::pressKey(Key key) { queue_.push_back({EventKind::Key, key, {}}); }

void Input::pointerDown(Vec2 position) { queue_.push_back({EventKind::Down, Key::Count, position}); }

void Input::pointerMove(Vec2 position) { queue_.push_back({EventKind::Move, Key::Count, position}); }

void Input::pointerUp() { queue_.push_back({EventKind::Up, Key::Count, {}}); }

void Input::setAxis(std::string_view name, float value) {
  value = std::clamp(value, -1.0f, 1.0f);
  for (Axis& axis : axes_) {
    if (axis.name == name) {
      // Only pending changes here. beginFrame() copies it to value, so readers see one value for
      // the whole frame and the last of several calls wins.
      axis.pending = value;
      return;
    }
  }
  axes_.push_back({std::string(name), 0.0f, value});
}

float Input::axis(std::string_view name) const {
  for (const Axis& axis : axes_) {
    if (axis.name == name) return axis.value;
  }
  return 0.0f;
}

void Input::post(std::function<void()> action) { posted_.push_back(std::move(action)); }

void Input::addListener(InputListener& listener) { listeners_.push_back(&listener); }

// Clears the slot instead of erasing it, because a listener may call this while tellListeners()
// walks the vector by index. The empty slots are dropped after that pass.
void Input::removeListener(InputListener& listener) {
  const auto at = std::find(listeners_.begin(), listeners_.end(), &listener);
  if (at == listeners_.end()) return;
  *at = nullptr;
  listenersRemoved_ = true;
}

bool Input::apply(const Event& event) {
  switch (event.kind) {
    case EventKind::Key: {
      bool& down = keysDown_[static_cast<std::size_t>(event.key)];
      if (down) return false;
      down = true;
      return true;
    }
    case EventKind::Down:
      if (pointerHeld_) {  // a second finger-down without a release only moves the pointer
        pointerPosition_ = event.position;
        return true;
      }
      // Down, up, down, up queued together take four frames: a release waits on pointerWentDown_,
      // the next press on pointerWentUp_.
      if (pointerWentUp_) return false;
      pointerHeld_ = true;
      pointerWentDown_ = true;
      pointerPosition_ = event.position;
      pointerPressPosition_ = event.position;
      return true;
    case EventKind::Move:
      pointerPosition_ = event.position;
      return true;
    case EventKind::Up:
      // A release without a press is consumed. Deferring it would block the queue for good, since
      // no later press could get past it.
      if (!pointerHeld_) return true;
      if (pointerWentDown_) return false;
      pointerHeld_ = false;
      pointerWentUp_ = true;
      return true;
  }
  return true;
}

void Input::beginFrame() {
  keysDown_.fill(false);
  pointerWentDown_ = false;
  pointerWentUp_ = false;
  std::size_t taken = 0;
  while (taken < queue_.size() && apply(queue_[taken])) ++taken;
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(taken));
  for (Axis& axis : axes_) axis.value = axis.pending;

  tellListeners();
  runPosted();
}

void Input::tellListeners() {
  // Indices stay valid: removal only clears a slot, and listeners added now are told this frame.
  for (std::size_t i = 0; i < listeners_.size(); ++i) {
    if (listeners_[i]) listeners_[i]->inputFrame(*this);
  }
  if (listenersRemoved_) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), nullptr), listeners_.end());
    listenersRemoved_ = false;
  }
}

void Input::runPosted() {
  // Work posted by these actions waits for the next frame.
  postedScratch_.clear();
  // Swapping first means an action that calls post() grows posted_, not the vector being iterated.
  postedScratch_.swap(posted_);
  for (auto& action : postedScratch_) action();
  postedScratch_.clear();
}

}  // namespace engine
