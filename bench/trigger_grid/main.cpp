// A headless stress scene for the trigger pass: one capsule walks back and forth over a grid of N
// bead tiles and ten machines, painting every tile it touches, while tweens and waiting routines
// run alongside. Prints the cost of a frame for each N and fails when a tile or a machine is missed.

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/timing/Routine.h"
#include "platform/tween/TransformTweens.h"

namespace {

constexpr float kFrameTime = 0.02f;  // one physics step per frame
constexpr float kStepLength = 0.1f;
constexpr int kMachines = 10;
constexpr int kTweens = 50;
const std::string kMachineTag = "Machine";

struct Counters {
  int painted = 0;
  int machineHits = 0;
};

// The walking capsule: follows the path by one step length per physics step and, on touching a
// bare tile, lays a bead from the pool on it and takes the tile out of the trigger pass.
class Painter : public engine::Component {
 public:
  std::vector<engine::Vec3> path;
  std::vector<engine::SceneObject*> beadPool;
  Counters counters;

  void onPhysicsStep() override {
    distanceIntoLeg_ += kStepLength;
    while (leg_ + 1 < path.size() && distanceIntoLeg_ >= legLength()) {
      distanceIntoLeg_ -= legLength();
      ++leg_;
    }
    if (leg_ + 1 >= path.size()) {
      transform().setPosition(path.back());
      return;
    }
    const engine::Vec3 from = path[leg_];
    const engine::Vec3 to = path[leg_ + 1];
    transform().setPosition(from + (to - from) * static_cast<float>(distanceIntoLeg_ / legLength()));
  }

  void onContactBegin(engine::Collider& other) override {
    engine::SceneObject& touched = other.object();
    if (touched.tag() == kMachineTag) {
      ++counters.machineHits;
      return;
    }
    // A painted tile carries its bead as a child.
    if (touched.transform().childCount() > 0 || nextBead_ >= beadPool.size()) return;
    engine::SceneObject& bead = *beadPool[nextBead_++];
    bead.transform().setParent(&touched.transform(), false);
    bead.transform().setLocalPosition({0.0f, 0.1f, 0.0f});
    bead.setActive(true);
    scene().destroy(other);
    ++counters.painted;
  }

 private:
  double legLength() const { return glm::length(path[leg_ + 1] - path[leg_]); }

  std::size_t leg_ = 0;
  double distanceIntoLeg_ = 0.0;
  std::size_t nextBead_ = 0;
};

// Pulses for ever: even ones grow and shrink, odd ones bob up and down.
class Pulse : public engine::Component {
 public:
  int index = 0;

  void onFirstFrame() override {
    auto& tweens = this->tweens();
    const float duration = 0.5f + 0.01f * static_cast<float>(index);
    engine::Tween tween =
        index % 2 == 0 ? engine::scaleTo(tweens, transform(), 1.25f, duration).ease(engine::Ease::InOutSine)
                       : engine::moveAxisTo(tweens, transform(), engine::TweenAxis::Y,
                                            transform().localPosition().y + 0.5f, duration, engine::TweenSpace::Local)
                             .ease(engine::Ease::OutBack);
    tween.loop(engine::LoopMode::Yoyo);
  }
};

// Routines that wake every frame, every physics step and every 0.35 s.
class Ticker : public engine::Component {
 public:
  std::int64_t frameWakes = 0;
  std::int64_t stepWakes = 0;
  std::int64_t timedWakes = 0;

  void onFirstFrame() override {
    startRoutine(everyFrame());
    startRoutine(everyFrame());
    startRoutine(everyPhysicsStep());
    startRoutine(everyPhysicsStep());
    startRoutine(everyInterval());
  }

 private:
  engine::Routine everyFrame() {
    for (;;) {
      co_await engine::nextFrame();
      ++frameWakes;
    }
  }
  engine::Routine everyPhysicsStep() {
    for (;;) {
      co_await engine::nextPhysicsStep();
      ++stepWakes;
    }
  }
  engine::Routine everyInterval() {
    for (;;) {
      co_await engine::waitSeconds(0.35f);
      ++timedWakes;
    }
  }
};

struct Grid {
  int cols;
  int rows;
};

void addBox(engine::SceneObject& object, engine::Vec3 halfExtents) {
  auto& box = object.add<engine::BoxCollider>();
  box.setSize(2.0f * halfExtents);
  box.setTrigger(true);
}

void buildTiles(engine::Scene& scene, int count, Grid grid) {
  for (int i = 0; i < count; ++i) {
    const int col = i % grid.cols;
    const int row = i / grid.cols;
    auto& tile = scene.create(std::string(1, "ABC"[(col / 5 + row / 5) % 3]));
    tile.transform().setPosition({static_cast<float>(col), 0.0f, static_cast<float>(row)});
    addBox(tile, {0.4f, 0.05f, 0.4f});
  }
}

void buildMachines(engine::Scene& scene, Grid grid) {
  for (int k = 0; k < kMachines; ++k) {
    const int r = k * (grid.rows - 1) / kMachines;
    auto& machine = scene.create("Machine" + std::to_string(k));
    machine.setTag(kMachineTag);
    const float x = r % 2 == 0 ? static_cast<float>(grid.cols) : -1.0f;
    machine.transform().setPosition({x, 0.5f, static_cast<float>(r) + 0.5f});
    addBox(machine, {0.3f, 0.5f, 0.3f});
  }
}

// Back and forth along the rows, stepping one row over at each end.
std::vector<engine::Vec3> walkingPath(Grid grid) {
  std::vector<engine::Vec3> path;
  const float left = -1.0f;
  const auto right = static_cast<float>(grid.cols);
  for (int row = 0; row < grid.rows; ++row) {
    const auto z = static_cast<float>(row);
    const bool rightwards = row % 2 == 0;
    path.push_back({rightwards ? left : right, 0.0f, z});
    path.push_back({rightwards ? right : left, 0.0f, z});
  }
  return path;
}

Painter& buildPainter(engine::Scene& scene, int count, Grid grid) {
  auto& player = scene.create("Player");
  auto& painter = player.add<Painter>();
  painter.path = walkingPath(grid);
  player.transform().setPosition(painter.path.front());
  auto& capsule = player.add<engine::CapsuleCollider>();
  capsule.setRadius(0.5f);
  capsule.setHeight(2.0f);
  capsule.setCenter({0.0f, 0.5f, 0.0f});

  auto& pool = scene.create("Beads");
  painter.beadPool.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    auto& bead = scene.create("Bead", &pool.transform());
    bead.setActive(false);
    painter.beadPool.push_back(&bead);
  }
  return painter;
}

void buildAnimations(engine::Scene& scene) {
  for (int k = 0; k < kTweens; ++k) {
    auto& object = scene.create("Pulse");
    object.transform().setPosition({static_cast<float>(k), 2.0f, -3.0f});
    object.add<Pulse>().index = k;
  }
  scene.create("Ticker").add<Ticker>();
}

long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) != 0) continue;
    const std::size_t digits = line.find_first_of("0123456789");
    long kilobytes = -1;
    if (digits != std::string::npos) std::from_chars(line.data() + digits, line.data() + line.size(), kilobytes);
    return kilobytes;
  }
  return -1;
}

// Builds and runs the scene for `count` tiles; false when a tile or a machine was missed.
bool run(int count) {
  const int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  const Grid grid{cols, (count + cols - 1) / cols};
  // Each row is crossed from -1 to cols, and each row change is one unit.
  const std::int64_t pathTenths = 10 * (static_cast<std::int64_t>(grid.rows) * (cols + 1) + (grid.rows - 1));
  const std::int64_t frames = pathTenths + 10;

  engine::Engine engine;
  auto& scene = engine.scene();
  buildTiles(scene, count, grid);
  buildMachines(scene, grid);
  Painter& painter = buildPainter(scene, count, grid);
  buildAnimations(scene);

  const auto start = std::chrono::steady_clock::now();
  for (std::int64_t frame = 0; frame < frames; ++frame) engine.runFrame(kFrameTime);
  const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;

  const Counters& counters = painter.counters;
  std::printf("N=%d us_per_frame=%.3f painted=%d machine_hits=%d rss_kb=%ld\n", count,
              elapsed.count() / static_cast<double>(frames), counters.painted, counters.machineHits,
              residentKilobytes());
  return counters.painted == count && counters.machineHits == kMachines;
}

bool parseCount(std::string_view text, int& count) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  return error == std::errc{} && end == text.data() + text.size() && count >= 1 && count <= 1'000'000;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) {
    int count = 0;
    if (!parseCount(argv[i], count)) {
      std::fprintf(stderr, "trigger_grid: '%s' is not a tile count from 1 to 1000000\n", argv[i]);
      return 2;
    }
    counts.push_back(count);
  }
  if (counts.empty()) counts = {100, 1000, 10000};
  bool allCaught = true;
  for (const int count : counts) allCaught = run(count) && allCaught;
  return allCaught ? 0 : 1;
}
