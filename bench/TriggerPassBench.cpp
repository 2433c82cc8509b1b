#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"

namespace {

class ContactCounter : public engine::Component {
 public:
  void onContactBegin(engine::Collider&) override { ++begins; }
  void onContactEnd(engine::Collider&) override { ++ends; }
  std::int64_t begins = 0;
  std::int64_t ends = 0;
};

// One physics step's trigger pass with one moving capsule trigger (the player's default radius,
// 1.1) circling over a square grid of N box triggers 1 unit apart, 0.9 wide. The capsule moves
// 0.05 per step, as at the top walking speed; it touches a handful of tiles at a time.
void TriggerPassStep(benchmark::State& state) {
  engine::Engine engine;
  auto& scene = engine.scene();
  const auto count = static_cast<int>(state.range(0));
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  for (int i = 0; i < count; ++i) {
    auto& tile = scene.create("A");
    tile.transform().setPosition({static_cast<float>(i % side), 0.0f, static_cast<float>(i / side)});
    auto& box = tile.add<engine::BoxCollider>();
    box.setSize(engine::Vec3(0.9f));
    box.setTrigger(true);
  }
  auto& player = scene.create("Player");
  auto& counter = player.add<ContactCounter>();
  auto& capsule = player.add<engine::CapsuleCollider>();
  capsule.setCenter({0.0f, 1.0f, 0.0f});
  capsule.setHeight(3.0f);
  capsule.setRadius(1.1f);
  capsule.setTrigger(true);

  const float middle = 0.5f * static_cast<float>(side - 1);
  const float circle = 3.0f;
  const float turnPerStep = 0.05f / circle;
  float angle = 0.0f;
  const auto placePlayer = [&] {
    player.transform().setPosition({middle + circle * std::cos(angle), 0.0f, middle + circle * std::sin(angle)});
  };
  placePlayer();
  auto& physics = engine.physics();
  physics.runTriggerPass();  // registers everything; not part of the steady state
  const std::int64_t settledBegins = counter.begins;

  for (auto _ : state) {
    angle += turnPerStep;
    placePlayer();
    physics.runTriggerPass();
  }
  const auto steps = static_cast<double>(state.iterations());
  state.counters["begins/step"] = static_cast<double>(counter.begins - settledBegins) / steps;
  state.counters["contacts"] = static_cast<double>(physics.contactCount());
}
BENCHMARK(TriggerPassStep)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
