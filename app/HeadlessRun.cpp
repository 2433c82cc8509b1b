#include "app/HeadlessRun.h"

#include "platform/core/Engine.h"

namespace app {

int runHeadless(const AppOptions& options) {
  engine::Engine engine({.seed = options.seed});
  engine.log().setEcho(options.log);
  engine.loadScene([](engine::Scene&) {});
  const float frameTime = 1.0f / options.fps;
  for (long long frame = 0; !engine.quitRequested() && (!options.frames || frame < *options.frames); ++frame) {
    engine.runFrame(frameTime);
  }
  return 0;
}

}  // namespace app
