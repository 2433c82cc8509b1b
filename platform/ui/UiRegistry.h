#pragma once

#include <memory>
#include <vector>

namespace engine {

class Canvas;
class FloatingJoystick;

// The canvases and floating joysticks that are active and enabled, as the pointer router and the
// renderer find them. Canvases and joysticks enter and leave it themselves on enable and disable.
class UiRegistry {
 public:
  static std::unique_ptr<UiRegistry> createDefault() { return std::make_unique<UiRegistry>(); }

  void add(Canvas& canvas);
  void remove(Canvas& canvas);
  void add(FloatingJoystick& joystick);
  void remove(FloatingJoystick& joystick);

  // In the order they became active.
  const std::vector<Canvas*>& canvases() const { return canvases_; }
  // The same canvases, top-most first: higher sort order, then the later created.
  const std::vector<Canvas*>& canvasesTopFirst();
  // The joystick that takes presses no UI element takes: the first one to become active.
  FloatingJoystick* joystick() const { return joysticks_.empty() ? nullptr : joysticks_.front(); }

 private:
  std::vector<Canvas*> canvases_;
  std::vector<Canvas*> topFirst_;
  std::vector<FloatingJoystick*> joysticks_;
};

}  // namespace engine
