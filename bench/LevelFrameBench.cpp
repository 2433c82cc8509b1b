/*
 * Measures the game without installing a renderer, in two ways: the steady cost of a frame while
 * the character walks and carries a stack, and the cost of starting from nothing. Both store the
 * level number in the preferences, build the game scene and run a frame. The walking benchmark
 * does that before its loop and then times single frames; the start-up benchmark repeats it all
 * inside the loop.
 */
#include <benchmark/benchmark.h>

#include "game/builders/GameScene.h"
#include "game/flow/GameManager.h"
#include "game/level/DesignManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/level/PlayerController.h"
#include "game/levelfiles/LevelLibrary.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/engine/Engine.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/FloatingJoystick.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Built on the first call and shared by later runs; startLevel makes that call outside the timed
// loop.
const game::SceneAssets& assets() {
  static const game::SceneAssets built = game::SceneAssets::build(game::loadBuiltInLevels().levels);
  return built;
}

// The level is stored before the scene is built, so it is already there for whatever reads it
// while building or in the first frame.
void startLevel(engine::Engine& engine, int level) {
  engine.services().get<engine::PreferenceStore>().setInt(game::keys::CURRENTLEVEL, level);
  engine.loadScene([](engine::Scene& scene) { game::buildGameScene(scene, assets()); });
  engine.runFrame(kFrame);
}

// Fills the stack with the machine's diamonds, as a machine would, and puts the character at the
// near edge of the art.
void loadStackAndPlace(engine::Engine& engine) {
  auto* player = game::PlayerController::Inst.get();
  auto* level = game::LevelManager::Inst.get();
  game::MachineController& machine = *level->MachineList[0];
  // Only tops up: with 5 diamonds left of a Counter of 12 it adds 7, and a full stack gets none.
  while (static_cast<int>(player->currentDiamondList.size()) < machine.Counter) {
    auto& diamond = engine.scene().instantiate(machine.DiamondPrefab, player->diamondParent.get());
    // The height uses the count before this diamond is added, so the first sits at 0 and the
    // fourth at 0.3.
    diamond.transform().setLocalPosition({0, 0.1f * static_cast<float>(player->currentDiamondList.size()), 0});
    player->currentDiamondList.emplace_back(diamond);
  }
  player->CurrentDiamondAlphabet = machine.DiamondAlphabet;
  const engine::Vec3 art = level->Shape->transform().position();
  player->transform().setPosition({art.x - 2.0f, art.y, art.z});
}

// One frame of level N while the character walks across the art carrying a full stack.
void LevelFrameWalkingOverArt(benchmark::State& state) {
  engine::Engine engine;
  startLevel(engine, static_cast<int>(state.range(0)));
  game::GameManager::Inst->TapToStart();
  auto* stick = game::GameManager::Inst->floatingJoystick->get<engine::FloatingJoystick>();
  loadStackAndPlace(engine);
  stick->hold({1.0f, 0.0f});
  int frames = 0;
  for (auto _ : state) {
    engine.runFrame(kFrame);
    // Every 240 frames, four simulated seconds, the stack is refilled and the character put back,
    // untimed.
    if (++frames % 240 == 0) {
      state.PauseTiming();
      loadStackAndPlace(engine);
      state.ResumeTiming();
    }
  }
}
// Runs levels 1, 5 and 9.
BENCHMARK(LevelFrameWalkingOverArt)->DenseRange(1, 9, 4)->Unit(benchmark::kMicrosecond);

// From nothing to the end of the first frame: assets, scene build, level clone, first frames.
void StartUpToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    engine::Engine engine;
    // Built afresh instead of through assets(), whose kept copy would hide this cost after the
    // first iteration.
    const game::SceneAssets built = game::SceneAssets::build(game::loadBuiltInLevels().levels);
    engine.services().get<engine::PreferenceStore>().setInt(game::keys::CURRENTLEVEL, static_cast<int>(state.range(0)));
    engine.loadScene([&built](engine::Scene& scene) { game::buildGameScene(scene, built); });
    engine.runFrame(kFrame);
    benchmark::DoNotOptimize(engine.scene().objectCount());
  }
}
BENCHMARK(StartUpToFirstFrame)->Arg(9)->Unit(benchmark::kMillisecond);

}  // namespace
