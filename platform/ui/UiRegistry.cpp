/*
 * Holds non-owning pointers to canvases and joysticks, each listed at most once in the order
 * added, and sorts a separate copy of the canvases on request.
 */
#include "platform/ui/UiRegistry.h"

#include <algorithm>

#include "platform/ui/Canvas.h"

namespace engine {

namespace {

template <typename T>
void removeFrom(std::vector<T*>& list, T& item) {
  // An item not in the list is ignored. Erasing keeps the others in order, so the next oldest
  // joystick moves to the front.
  const auto at = std::find(list.begin(), list.end(), &item);
  if (at != list.end()) list.erase(at);
}

}  // namespace

void UiRegistry::add(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiRegistry::remove(Canvas& canvas) { removeFrom(canvases_, canvas); }

void UiRegistry::add(FloatingJoystick& joystick) {
  if (std::find(joysticks_.begin(), joysticks_.end(), &joystick) == joysticks_.end()) joysticks_.push_back(&joystick);
}

void UiRegistry::remove(FloatingJoystick& joystick) { removeFrom(joysticks_, joystick); }

const std::vector<Canvas*>& UiRegistry::canvasesTopFirst() {
  // The next call overwrites the list returned here.
  topFirst_.assign(canvases_.begin(), canvases_.end());
  std::sort(topFirst_.begin(), topFirst_.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortOrder() != b->sortOrder()) return a->sortOrder() > b->sortOrder();
    return a->order() > b->order();
  });
  return topFirst_;
}

}  // namespace engine
