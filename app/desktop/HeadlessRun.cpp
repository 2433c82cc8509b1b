#include "app/desktop/HeadlessRun.h"

#include <iostream>

#include "app/desktop/FileStores.h"
#include "app/scenario/Autoplay.h"
#include "app/scenario/ScenarioRunner.h"
#include "app/scenario/ScenarioScript.h"
#include "app/session/GameSession.h"

namespace app {

int runHeadless(const AppOptions& options) {
  // A script is read whole first, so that a bad line stops the run before anything plays.
  std::optional<Script> script;
  if (options.script && !(script = loadScriptOrReport(*options.script, std::cerr))) return 2;
  GameSession game(options, openFileStores);
  engine::Engine& engine = game.engine();
  if (script) return runScenario(engine, *script, game.frameTime(), std::cout, std::cerr);
  if (options.autoplay) return runAutoplay(game, options.levels, std::cout, std::cerr);
  for (long long frame = 0; !engine.application().quitRequested() && (!options.frames || frame < *options.frames);
       ++frame) {
    engine.runFrame(game.frameTime());
  }
  return 0;
}

}  // namespace app
