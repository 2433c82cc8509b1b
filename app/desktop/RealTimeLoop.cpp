#include "app/desktop/RealTimeLoop.h"

#include <optional>

#include "platform/core/RealTimePacer.h"
#include "platform/engine/Engine.h"

namespace app {

void playInRealTime(engine::Engine& engine, const LoopClock& clock, const std::function<bool(float)>& frame) {
  engine::RealTimePacer pacer;
  while (!engine.application().quitRequested()) {
    const double now = clock.now();
    // The target is read every frame: the game sets it on its first frame.
    const std::optional<float> frameTime = pacer.tick(now, engine.application().targetFrameRate());
    if (!frameTime) {
      clock.sleep(pacer.secondsUntilDue(now));
      continue;
    }
    if (!frame(*frameTime)) return;
  }
}

}  // namespace app
