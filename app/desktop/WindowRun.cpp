/*
 * Carries one windowed run from its options to an exit code. The script is loaded first, then the
 * window is opened and handed to a WindowGame, and one of scenario, autoplay or plain play drives
 * it. Plain play, and an autoplay that returned 0, end by writing the screenshot if one was asked
 * for. Setup failures return 2 and a failed screenshot 1.
 */
#include "app/desktop/WindowRun.h"

#include <SDL2/SDL.h>

#include <iostream>
#include <memory>
#include <optional>

#include "app/desktop/RealTimeLoop.h"
#include "app/desktop/WindowGame.h"
#include "app/scenario/Autoplay.h"
#include "app/scenario/ScenarioRunner.h"
#include "app/scenario/ScenarioScript.h"

namespace app {
namespace {

// SDL's steady clock and sleep; a sleep takes whole milliseconds.
LoopClock sdlClock() {
  // Counter over frequency gives seconds. The sleep's cast drops the fraction, so 0.0167 s waits
  // 16 ms and anything under a millisecond waits 0; playInRealTime() then simply asks its pacer
  // again.
  return {[] {
            return static_cast<double>(SDL_GetPerformanceCounter()) /
                   static_cast<double>(SDL_GetPerformanceFrequency());
          },
          [](double seconds) { SDL_Delay(static_cast<Uint32>(seconds * 1000.0)); }};
}

int writeScreenshot(WindowGame& game, const AppOptions& options) {
  if (!options.screenshot) return 0;
  if (const std::string error = game.shot(*options.screenshot); !error.empty()) {
    std::cerr << "beadshop: " << error << '\n';
    return 1;
  }
  return 0;
}

int play(WindowGame& game, const AppOptions& options) {
  if (options.frames) {
    // A counted run is on the simulated clock, as fast as it draws.
    for (long long frame = 0; frame < *options.frames; ++frame) {
      // frame() only tells that the window has closed, so a quit requested by the game has to be
      // checked separately after each frame.
      if (!game.frame(game.frameTime()) || game.engine().application().quitRequested()) break;
    }
  } else {
    playInRealTime(game.engine(), sdlClock(), [&game](float frameTime) { return game.frame(frameTime); });
  }
  return writeScreenshot(game, options);
}

}  // namespace

int runWindow(const AppOptions& options) {
  std::optional<Script> script;
  // Loaded before the window opens, so a script that cannot be used ends the run with 2 and no
  // window appears.
  if (options.script && !(script = loadScriptOrReport(*options.script, std::cerr))) return 2;

  // Only runs that leave pictures or answers behind may draw where nobody sees the window.
  const bool unseenIsUseful = options.script || options.screenshot;
  std::string error;
  auto window = engine::SdlWindow::open(
      {.width = options.screen.width, .height = options.screen.height, .allowOffscreen = unseenIsUseful}, error);
  if (!window) {
    std::cerr << "beadshop: " << error << "; run with --headless to play without a window (see --help)\n";
    return 2;
  }
  WindowGame game(options, std::move(window));
  if (!game.drawing()) {
    std::cerr << "beadshop: the OpenGL renderer could not start (--log says why); run with --headless to play without "
                 "a window\n";
    return 2;
  }
  if (script) {
    return runScenario(game.engine(), *script, game.frameTime(), std::cout, std::cerr, game.scenarioHooks());
  }
  if (options.autoplay) {
    const int played =
        runAutoplay(game.engine(), game.frameTime(), options.levels, std::cout, std::cerr, game.scenarioHooks());
    return played == 0 ? writeScreenshot(game, options) : played;
  }
  return play(game, options);
}

}  // namespace app
