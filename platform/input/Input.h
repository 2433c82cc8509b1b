#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/InputListener.h"
#include "platform/input/Key.h"

namespace engine {

// What the game reads of the player's input in this frame, and the queue that producers (the
// window backend, the scenario driver) feed between frames. beginFrame(), the first step of every
// frame, turns the queue into this frame's state.
//
// Positions are screen pixels with the origin at the bottom-left corner and y up, so a finger
// moving down lowers y. The pointer is the primary finger (or the left mouse button).
//
// Each frame sees at most one pointer transition and at most one press of each key: a press and a
// release queued before the same frame take two frames, so nothing a producer queues is lost and
// every press is held for at least one frame. Events behind a deferred one wait with it, in order.
class Input {
 public:
  Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // Producers.
  void pressKey(Key key);
  void pointerDown(Vec2 position);
  void pointerMove(Vec2 position);
  void pointerUp();
  // Raw axes ("Horizontal", "Vertical"), clamped to [-1, 1]; the value read from the next frame.
  void setAxis(std::string_view name, float value);
  // Runs `action` in the next frame's input phase, after the listeners: work done on behalf of a
  // finger, such as a scripted button press.
  void post(std::function<void()> action);

  // Listeners are told in the order they were added; removing one during the pass is safe.
  void addListener(InputListener& listener);
  void removeListener(InputListener& listener);

  void beginFrame();

  // This frame's state.
  bool keyDown(Key key) const { return keysDown_[static_cast<std::size_t>(key)]; }
  bool pointerHeld() const { return pointerHeld_; }
  bool pointerWentDown() const { return pointerWentDown_; }
  bool pointerWentUp() const { return pointerWentUp_; }
  Vec2 pointerPosition() const { return pointerPosition_; }
  // Where the current (or last) press began.
  Vec2 pointerPressPosition() const { return pointerPressPosition_; }
  // 0 for an axis nobody has set.
  float axis(std::string_view name) const;

 private:
  enum class EventKind { Key, Down, Move, Up };
  struct Event {
    EventKind kind;
    Key key;
    Vec2 position;
  };
  struct Axis {
    std::string name;
    float value;
    float pending;
  };

  // False when the event must wait for the next frame.
  bool apply(const Event& event);
  void tellListeners();
  void runPosted();

  std::vector<Event> queue_;
  std::vector<std::function<void()>> posted_;
  std::vector<std::function<void()>> postedScratch_;
  std::vector<InputListener*> listeners_;
  bool listenersRemoved_ = false;
  std::vector<Axis> axes_;

  std::array<bool, kKeyCount> keysDown_{};
  bool pointerHeld_ = false;
  bool pointerWentDown_ = false;
  bool pointerWentUp_ = false;
  Vec2 pointerPosition_{0.0f};
  Vec2 pointerPressPosition_{0.0f};
};

}  // namespace engine
