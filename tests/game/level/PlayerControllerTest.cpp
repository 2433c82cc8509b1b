/*
 * Loads diamonds onto the player, moves the character onto tiles, machines, doors and the level's
 * edge, and checks what those contacts change. Placing a diamond takes it off the stack, fills a
 * tile, raises that colour's fill counter and gives its machine room for one more; standing at the
 * machine spends that room on new diamonds. The tests build a fresh LevelFixture, load or
 * configure it first, then move with standAt or walkTiles and let time pass with run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/level/PlayerController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using test::LevelFixture;

// Index the per-colour state, such as fillDiamondCounter[kB] and machines[kB], and pick the colour
// whose tiles are walked.
constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;

// A tile loses its box collider when it is painted, so the missing collider is the sign, and a
// painted tile cannot be touched again.
bool painted(const engine::SceneObject& tile) { return tile.get<engine::BoxCollider>() == nullptr; }

TEST(PlayerControllerTest, ThreeTilesInOnePhysicsStepTakeTheTopThreeDiamonds) {
  LevelFixture level;
  level.loadTrip(kB, 5);
  // Copied before the walk, because placed diamonds leave the carried list; the beads are later
  // compared with its old top entries, 2 to 4 of 0 to 4.
  const std::vector<engine::Ref<engine::SceneObject>> stack = level.player->currentDiamondList;
  // A wide capsule reaches the neighbours one metre either side. The last diamond's slide onto
  // the stack is over by the time the character reaches the art.
  level.player->rediusOfPlayerCollider = 1.2f;
  level.run(10);

  level.standAt(level.tilePosition(kB, 5));
  EXPECT_EQ(level.carried(), 2);
  EXPECT_EQ(level.level->fillDiamondCounter[kB], 3);
  EXPECT_EQ(level.machines[kB]->totalDiamondOneTime, 3);
  EXPECT_EQ(level.machines[kB]->PercentageText->text(), "21%");
  for (int j = 4; j <= 6; ++j) {
    SCOPED_TRACE(j);
    engine::SceneObject& tile = level.tile(kB, j);
    EXPECT_TRUE(painted(tile));
    EXPECT_FALSE(tile.get<engine::MeshRenderer>()->enabled());
    ASSERT_EQ(tile.transform().childCount(), 1);
    engine::Transform& bead = *tile.transform().child(0);
    // Three contacts fall into one physics step, so which tile gets which of the three diamonds is
    // left open.
    EXPECT_TRUE(&bead.object() == stack[2].get() || &bead.object() == stack[3].get() ||
                &bead.object() == stack[4].get());
    EXPECT_EQ(bead.localPosition(), engine::Vec3(0.0f));
    EXPECT_EQ(bead.localScale(), engine::Vec3(325.0f, 300.0f, 325.0f));
  }
  // Tiles 3 and 7 lie two metres from tile 5, beyond the 1.2 reach.
  EXPECT_FALSE(painted(level.tile(kB, 3)));
  EXPECT_FALSE(painted(level.tile(kB, 7)));

  // Other letters and painted tiles take nothing.
  level.standAt(level.tilePosition(kA, 1));
  level.standAt(LevelFixture::kAway);
  level.standAt(level.tilePosition(kB, 5));
  EXPECT_EQ(level.carried(), 2);
  EXPECT_EQ(level.level->fillDiamondCounter[kA], 0);
  EXPECT_EQ(level.level->fillDiamondCounter[kB], 3);
}

TEST(PlayerControllerTest, PlacingTheLastBeadUnlocksUnfinishedMachinesAndResetsTheLoad) {
  LevelFixture level;
  // Colour A is filled, so its machine must stay locked.
  level.level->fillDiamondCounter[kA] = level.level->ColorCount[kA];
  level.machines[kA]->SetPercent(kA);
  level.loadTrip(kB, 3);
  ASSERT_FALSE(level.triggerEnabled(kA));
  ASSERT_FALSE(level.triggerEnabled(kC));
  // An upgrade bought while carrying sets the load to the new trip size whatever is carried.
  level.setTrip(kB, 8);
  // The walk to the art takes longer than the current-colour panel's 1-second growth.
  level.run(50);

  level.walkTiles(kB, 0, 2);
  // setTrip left room for 8, and the two placed beads add one each: 8 + 2 = 10.
  EXPECT_EQ(level.machines[kB]->totalDiamondOneTime, 10);
  EXPECT_FALSE(level.triggerEnabled(kC));
  level.walkTiles(kB, 2, 1);
  EXPECT_EQ(level.carried(), 0);
  // The third bead empties the stack, which puts the room back to the trip size of 8 instead of
  // raising it to 11.
  EXPECT_EQ(level.machines[kB]->totalDiamondOneTime, 8);
  EXPECT_FALSE(level.triggerEnabled(kA));
  EXPECT_TRUE(level.triggerEnabled(kB));
  EXPECT_TRUE(level.triggerEnabled(kC));
  EXPECT_EQ(level.tile(kB, 9).get<engine::MeshRenderer>()->material(), level.plain);
  EXPECT_EQ(level.game->hintTextView->text(), "Get Black color diamond");
  level.run(30);
  EXPECT_EQ(level.player->CurrentColorFillPopup->localScale(), engine::Vec3(0.0f));
}

TEST(PlayerControllerTest, PlacedBeadsGiveTheMachineRoomForAsManyMore) {
  LevelFixture level;
  level.loadTrip(kB, 30);
  level.walkTiles(kB, 0, 12);
  EXPECT_EQ(level.carried(), 18);
  EXPECT_EQ(level.machines[kB]->totalDiamondOneTime, 12);

  level.standUntilFull(kB);
  // The room for 12 is used up exactly: 18 + 12 = 30 carried, 0 left.
  EXPECT_EQ(level.carried(), 30);
  EXPECT_EQ(level.machines[kB]->totalDiamondOneTime, 0);
}

TEST(PlayerControllerTest, CapsuleRadiusDependsOnWhereTheCharacterStandsUntilTheWin) {
  struct Case {
    const char* name;
    float z;
    bool won;
    float radius;
  };
  // A z of exactly -0.5 already counts as the art side. The last case differs from the one before
  // it by the win alone, which overrides the position.
  const Case cases[] = {
      {"among the machines", -0.6f, false, 0.2f},
      {"on the line", -0.5f, false, 0.45f},
      {"on the art side", 5.0f, false, 0.45f},
      {"after the win", 5.0f, true, 0.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelFixture level;
    // The configured radius, which the art side must show; it differs from 0.2 so that the two
    // outcomes can be told apart.
    level.player->rediusOfPlayerCollider = 0.45f;
    level.player->_IsWin = c.won;
    level.standAt({15.0f, 0.0f, c.z});
    EXPECT_FLOAT_EQ(level.capsule->radius(), c.radius);
  }
}

TEST(PlayerControllerTest, BorderClampPutsTheCharacterBackOnTheBorder) {
  struct Case {
    const char* name;
    engine::Vec3 from;
    engine::Vec3 to;
  };
  // Borders x in [12, 16], z in [8, 12].
  const Case cases[] = {
      {"past the right border", {17.0f, 0.7f, 10.0f}, {16.0f, 0.7f, 10.0f}},
      {"past the left border", {11.0f, 0.7f, 10.0f}, {12.0f, 0.7f, 10.0f}},
      {"past the forward border", {14.0f, 0.7f, 12.5f}, {14.0f, 0.7f, 12.0f}},
      {"past the back border", {14.0f, 0.7f, 7.0f}, {14.0f, 0.7f, 8.0f}},
      {"past a corner", {18.0f, 0.7f, 14.0f}, {16.0f, 0.7f, 12.0f}},
      {"exactly on a corner", {12.0f, 0.7f, 8.0f}, {12.0f, 0.7f, 8.0f}},
      {"inside", {13.5f, 0.7f, 9.5f}, {13.5f, 0.7f, 9.5f}},
  };
  // One level serves all the cases, since each begins by setting its position outright. x and z
  // are clamped separately, so {18, 14} ends on {16, 12}, while the height of 0.7 passes through.
  LevelFixture level;
  level.level->BorderXLeft = 12.0f;
  level.level->BorderXRight = 16.0f;
  level.level->BorderZBack = 8.0f;
  level.level->BorderZForword = 12.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    level.standAt(c.from);
    EXPECT_EQ(level.player->transform().position(), c.to);
  }
}

TEST(PlayerControllerTest, DoorWingsSwingOpenAndShut) {
  LevelFixture level;
  engine::Scene& scene = level.engine.scene();
  engine::SceneObject& door = scene.create("Door");
  door.transform().setPosition({15.0f, 0.0f, 5.0f});
  door.add<engine::BoxCollider>().setTrigger(true);
  engine::Transform& left = scene.create("Left", &door.transform()).transform();
  engine::Transform& right = scene.create("Right", &door.transform()).transform();

  level.standAt({15.0f, 0.0f, 5.0f});
  level.run(5);
  // A wing that jumped straight to its end angle would already read 90 here.
  EXPECT_GT(left.eulerAngles().y, 1.0f);
  EXPECT_LT(left.eulerAngles().y, 89.0f);
  level.run(10);
  EXPECT_NEAR(left.eulerAngles().y, 90.0f, 1e-3f);
  // The right wing turns the other way, by -90, which reads as 270.
  EXPECT_NEAR(right.eulerAngles().y, 270.0f, 1e-3f);

  level.standAt(LevelFixture::kAway);
  level.run(15);
  // Measured as a difference, because a shut wing may read just under 360 as well as 0.
  EXPECT_NEAR(engine::deltaAngle(left.eulerAngles().y, 0.0f), 0.0f, 1e-3f);
  EXPECT_NEAR(engine::deltaAngle(right.eulerAngles().y, 0.0f), 0.0f, 1e-3f);
}

TEST(PlayerControllerTest, PlayDoorContactIsLogged) {
  LevelFixture level;
  engine::SceneObject& door = level.engine.scene().create("LevelTrigger");
  door.transform().setPosition({15.0f, 0.0f, 5.0f});
  door.add<engine::BoxCollider>().setTrigger(true);
  level.standAt({15.0f, 0.0f, 5.0f});
  EXPECT_TRUE(level.engine.log().contains("In collisionLevelTrigger"));
}

}  // namespace
