/*
 * Times GameManager::TakeScreenshot in a small hand-built scene: a camera with its render target,
 * a canvas holding one image, and the manager that refers to both. The data folder service is
 * provided before the scene is built, and one frame runs before the timed calls begin.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/BenchFolder.h"
#include "game/flow/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/storage/AppDataFolder.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"

namespace {

// One pose photo on the headless renderer: render 880 × 1000, read back, encode, replace the file
// in the data folder and load it back into the photo panel.
void TakeScreenshot(benchmark::State& state) {
  const bench::BenchFolder temporary;
  // An empty path means the folder could not be made, so the benchmark reports an error instead of
  // timing anything.
  if (temporary.path().empty()) {
    state.SkipWithError("cannot create a temporary folder");
    return;
  }
  {
    // The inner block destroys the engine, and the data folder it was given, before the temporary
    // folder object goes out of scope.
    engine::Engine engine;
    auto folder = engine::DataFolder::open(temporary.path(), "beadshop", engine.log());
    engine.services().provide(std::make_unique<engine::AppDataFolder>(std::move(folder)));
    game::GameManager* manager = nullptr;
    engine.scene().build([&] {
      auto& camera = engine.scene().create("CapturePoseCamera").add<engine::Camera>();
      camera.target = std::make_shared<engine::RenderTexture>(880, 1000);
      engine::SceneObject& canvas = engine.scene().create("Canvas");
      canvas.add<engine::Canvas>(engine::CanvasSpace::Screen);
      auto& photo = engine.scene().create("CaptureImg", &canvas.transform()).add<engine::RawImage>();
      manager = &engine.scene().create("GameManager").add<game::GameManager>();
      manager->CapturePoseCamera = camera;
      manager->CaptureImg = photo;
    });
    // Untimed, so that work done in the scene's first frame is not charged to the first photo.
    engine.runFrame(1.0f / 60.0f);
    for (auto _ : state) manager->TakeScreenshot();
    state.SetItemsProcessed(state.iterations());
  }
}
BENCHMARK(TakeScreenshot)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
