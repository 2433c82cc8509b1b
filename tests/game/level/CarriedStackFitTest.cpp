#include "game/level/CarriedStackFit.h"

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using test::LevelFixture;

constexpr int kA = 0;
constexpr int kB = 1;

// The bottom of the stack's first bead and the top of its top bead (0.1 m tall at the full
// spacing) in the world.
float stackBottom(const LevelFixture& level) {
  return level.player->diamondParent->transformPoint({0.0f, -0.05f, 0.0f}).y;
}
float stackTop(const LevelFixture& level) {
  const engine::Vec3 top = level.player->currentDiamondList.back()->transform().localPosition();
  return level.player->diamondParent->transformPoint(top + engine::Vec3(0.0f, 0.05f, 0.0f)).y;
}

// A stack of any trip size stands at most two metres tall, its beads pressed flatter beyond twenty,
// and the "MAX" label stands whole above its top bead, unpressed and facing the camera.
TEST(CarriedStackFitTest, AStackOfAnySizeStaysTwoMetresTallWithItsLabelAboveFacingTheCamera) {
  struct Case {
    const char* name;
    int trip;
    float height;
  };
  const Case cases[] = {{"ten beads", 10, 1.0f}, {"twenty beads", 20, 2.0f}, {"sixty beads", 60, 2.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelFixture level;
    engine::SceneObject& camera = level.engine.scene().create("Main Camera");
    camera.setTag(std::string(engine::Camera::kMainCameraTag));
    camera.add<engine::Camera>();
    camera.transform().setEulerAngles({40.0f, 0.0f, 0.0f});
    level.player->object().add<game::CarriedStackFit>();
    level.setTrip(kA, c.trip);
    level.standAt(level.machinePosition(kA));
    const engine::SceneObject& label = *level.player->Maxpopup;
    for (int i = 0; i < 2000 && !label.activeSelf(); ++i) level.run();
    // The top bead's slide onto the stack ends.
    level.run(LevelFixture::kFramesPerDiamond);
    ASSERT_EQ(level.carried(), c.trip);
    ASSERT_TRUE(label.activeSelf());
    EXPECT_NEAR(stackTop(level) - stackBottom(level), c.height, 1e-4f);
    EXPECT_NEAR(level.player->diamondParent->localScale().y, c.height / (0.1f * static_cast<float>(c.trip)), 1e-4f);
    // 80 canvas units high at 2.2 mm each, its bottom edge above the top bead's top.
    const engine::Vec3 scale = label.transform().lossyScale();
    EXPECT_NEAR(scale.x, 0.0022f, 1e-6f);
    EXPECT_NEAR(scale.y, 0.0022f, 1e-6f);
    const float labelBottom = label.transform().position().y - 40 * scale.y;
    EXPECT_GT(labelBottom, stackTop(level));
    EXPECT_LT(labelBottom, stackTop(level) + 0.1f);
    const engine::Vec3 facing = label.transform().forward() - camera.transform().forward();
    EXPECT_LT(glm::length(facing), 1e-4f);
  }
}

TEST(CarriedStackFitTest, TheStackStandsAtFullHeightAgainOnceItIsSmaller) {
  LevelFixture level;
  level.player->object().add<game::CarriedStackFit>();
  level.loadTrip(kB, 40);
  EXPECT_NEAR(level.player->diamondParent->localScale().y, 0.5f, 1e-4f);
  level.walkTiles(kB, 0, 2);
  level.run();
  ASSERT_EQ(level.carried(), 38);
  EXPECT_NEAR(level.player->diamondParent->localScale().y, 2.0f / 3.8f, 1e-4f);
}

}  // namespace
