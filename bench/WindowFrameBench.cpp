#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/desktop/WindowGame.h"
#include "app/scenario/ScenarioRunner.h"
#include "app/scenario/ScenarioScript.h"
#include "bench/BenchFolder.h"
#include "game/flow/GameManager.h"
#include "game/level/DesignManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "platform/backends/gl/Gl.h"
#include "platform/backends/gl/GlRenderer.h"

namespace {

constexpr engine::Vec3 kPlacedBeadScale{325.0f, 300.0f, 325.0f};

// The game in a 540 x 960 window of SDL's offscreen driver, drawn by Mesa's software renderer.
std::unique_ptr<app::WindowGame> openGame(benchmark::State& state, const std::string& dataDir, int level) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  auto window = engine::SdlWindow::openOffscreen(540, 960, error);
  if (!window) {
    state.SkipWithError(("no offscreen window: " + error).c_str());
    return nullptr;
  }
  app::AppOptions options;
  options.dataDir = dataDir;
  options.level = level;
  auto game = std::make_unique<app::WindowGame>(options, std::move(window));
  if (!game->drawing()) {
    state.SkipWithError("the GL renderer did not start");
    return nullptr;
  }
  return game;
}

void play(app::WindowGame& game, const std::string& text) {
  const app::ScriptParse parsed = app::parseScript("bench.script", text);
  std::ostringstream ignored;
  app::runScenario(game.engine(), *parsed.script, game.frameTime(), ignored, ignored, game.scenarioHooks());
}

// A bead of its letter's colour on every tile of the art, as the player leaves them.
void paintEveryTile(app::WindowGame& game) {
  auto& design = *game::DesignManager::Inst;
  auto& machines = game::LevelManager::Inst->MachineList;
  for (std::size_t letter = 0; letter < design.colorTile.size(); ++letter) {
    for (auto& tile : design.colorTile[letter].alphabetList) {
      engine::SceneObject& bead =
          game.engine().scene().instantiate(machines[letter]->DiamondPrefab, &tile->transform());
      bead.transform().setLocalPosition(engine::Vec3(0.0f));
      bead.transform().setRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
      bead.transform().setLocalScale(kPlacedBeadScale);
    }
  }
}

// One whole frame of level N in the window (input, game, render, swap) with the art fully
// painted and the camera on the play area; GL work is finished inside the measured time.
void WindowLevelFrame(benchmark::State& state) {
  bench::BenchFolder folder;
  auto game = openGame(state, folder.path().string(), static_cast<int>(state.range(0)));
  if (!game) return;
  play(*game, "wait 4\nclick StartingRoomManager.OkButtonAssignTask\nwait 1.5\n");
  paintEveryTile(*game);
  play(*game, "frames 30\n");
  for (auto _ : state) {
    game->frame(game->frameTime());
    glFinish();
  }
  state.counters["draw_calls"] = game->renderer()->drawCallsLastFrame();
  state.counters["triangles"] = static_cast<double>(game->renderer()->trianglesLastFrame());
}
BENCHMARK(WindowLevelFrame)->Arg(1)->Arg(9)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// From nothing to the first frame on the screen: window, context, assets, scene, first frame, swap.
void WindowStartUpToFirstFrame(benchmark::State& state) {
  bench::BenchFolder folder;
  for (auto _ : state) {
    auto game = openGame(state, folder.path().string(), 9);
    if (!game) return;
    game->frame(game->frameTime());
    glFinish();
  }
}
BENCHMARK(WindowStartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// The pose photo through the GPU: render 880 x 1000, read back, encode, write, load back.
void WindowTakeScreenshot(benchmark::State& state) {
  bench::BenchFolder folder;
  auto game = openGame(state, folder.path().string(), 1);
  if (!game) return;
  play(*game, "frames 5\n");
  game::GameManager& manager = *game::GameManager::Inst;
  for (auto _ : state) manager.TakeScreenshot();
}
BENCHMARK(WindowTakeScreenshot)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
