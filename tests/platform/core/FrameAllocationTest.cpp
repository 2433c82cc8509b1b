/*
 * Builds a large scene, lets it settle and requires that further frames make no heap allocation.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "support/AllocationCounter.h"
#include "support/Recorder.h"

namespace {

// Gives each kind of update real work: a moved transform, a counter and a world position read
// back.
class Mover : public engine::Component {
 public:
  void onFrame() override { transform().setLocalPosition(transform().localPosition() + engine::Vec3(0.01f)); }
  void onPhysicsStep() override { steps += 1; }
  void onLateFrame() override { lastY = transform().position().y; }
  int steps = 0;
  float lastY = 0.0f;
};

TEST(FrameAllocation, ASteadySceneOfTenThousandObjectsAllocatesNothingPerFrame) {
  engine::Engine engine;
  engine.scene().build([&] {
    for (int i = 0; i < 100; ++i) {
      auto& parent = engine.scene().create("Parent");
      for (int j = 0; j < 99; ++j) engine.scene().create("Child", &parent.transform()).add<Mover>();
    }
  });
  // Lets buffers that grow in the first frames reach their size before counting starts.
  for (int i = 0; i < 5; ++i) engine.runFrame(test::kFrame);

  test::AllocationCounter counter;
  for (int i = 0; i < 100; ++i) engine.runFrame(test::kFrame);
  EXPECT_EQ(counter.count(), 0u);
  // 100 parents with 99 children each: 100 + 9900 = 10000.
  EXPECT_EQ(engine.scene().objectCount(), 10000u);

  test::AllocationCounter creating;
  engine.scene().create("Extra");
  EXPECT_GT(creating.count(), 0u) << "the counter must see allocations for the check above to mean anything";
}

}  // namespace
