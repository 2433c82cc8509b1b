/*
 * Times whole engine frames over a scene of 1000 or 10000 objects whose components each do one
 * addition, so the engine's own per-object work is a large part of the result.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"

namespace {

class Spinner : public engine::Component {
 public:
  void onFrame() override { angle += clock().deltaTime; }
  float angle = 0.0f;
};

// One frame of a scene of N objects, each with one every-frame component.
void SceneFrame(benchmark::State& state) {
  engine::Engine engine;
  const auto count = static_cast<int>(state.range(0));
  engine.scene().build([&] {
    for (int i = 0; i < count; ++i) engine.scene().create("Object").add<Spinner>();
  });
  // Three untimed frames keep first-frame work out of the measured loop.
  for (int i = 0; i < 3; ++i) engine.runFrame(1.0f / 60.0f);
  for (auto _ : state) engine.runFrame(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(SceneFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
