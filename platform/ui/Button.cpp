#include "platform/ui/Button.h"

#include "platform/core/Ref.h"
#include "platform/input/Input.h"

namespace engine {

bool Button::click() {
  if (!usable()) return false;
  // A copy: the handler may rebind or destroy this button while it runs.
  const std::function<void()> handler = onClick_;
  if (handler) handler();
  return true;
}

void Button::press() {
  input().post([button = Ref<Button>(this)] {
    if (Button* live = button.get()) live->click();
  });
}

}  // namespace engine
