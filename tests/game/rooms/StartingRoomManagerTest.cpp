/*
 * Follows the starting room from its first frame to the start of play. The camera turns into the
 * room, a random customer is cloned and sent walking, and after the OK press the message box
 * shrinks, the room is switched off, and the joystick and the player camera take over. Results are
 * read from the objects that RoomScene wired up; the last test repeats the path without a game
 * manager.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "game/rooms/StartingRoomManager.h"
#include "tests/game/rooms/RoomScene.h"

namespace {

using test::RoomScene;

TEST(StartingRoomManagerTest, FirstFrameTurnsTheCameraIntoTheRoomAndShowsTheLevelsKeychain) {
  for (const int level : {0, 1}) {
    SCOPED_TRACE(level);
    RoomScene scene(1, {3.0f, 0.0f, 4.0f}, level);
    scene.run(1);

    EXPECT_EQ(scene.follow->currentTarget, 0);
    EXPECT_FALSE(scene.follow->enabled());
    const engine::Vec3 angles = scene.follow->transform().eulerAngles();
    EXPECT_NEAR(angles.x, 5.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 0.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 0.0f, 1e-3f);
    ASSERT_TRUE(scene.keychainImage->sprite());
    EXPECT_EQ(scene.keychainImage->sprite()->name, level == 0 ? "Keychain 1" : "Keychain 2");
  }
}

// The random pick decides both the template and the walk: the first three templates are girls.
TEST(StartingRoomManagerTest, RandomCustomerWalksAsAGirlForTheFirstThreeTemplatesAndAsABoyAfter) {
  // Same order as the templates in RoomScene, so that rndChar indexes both.
  const char* const names[] = {"Girl A", "Girl B", "Girl C", "Boy"};
  std::set<int> picked;
  // Fixed seeds keep the result repeatable. The loop ends early once all four templates have come
  // up; forty seeds without that fail the check at the end.
  for (std::uint64_t seed = 1; seed <= 40 && picked.size() < 4; ++seed) {
    RoomScene scene(seed);
    scene.run(1);
    const int index = scene.manager->rndChar;
    SCOPED_TRACE(index);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 4);
    picked.insert(index);

    game::CustomerControllar* customer = scene.customer();
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(customer->object().name(), names[index]);
    EXPECT_EQ(customer->transform().parent(), scene.manager->SpownPoint.get());
    EXPECT_EQ(customer->characterMoveList, scene.manager->characterMoveList) << "the list is shared, not copied";
    EXPECT_EQ(customer->isGirl, index < 3);

    scene.runUntil([&] { return scene.walking(); });
    EXPECT_EQ(customer->_customer->currentState(), index < 3 ? "GirlWalk" : "BoyWalk");
  }
  EXPECT_EQ(picked.size(), 4u) << "every template is picked by some seed";
}

TEST(StartingRoomManagerTest, OkShrinksTheBoxThenHidesTheRoomAndStartsPlay) {
  struct Case {
    const char* name;
    // How long after the OK button starts growing it is pressed.
    float pressedAfter;
  };
  // The button takes a second to grow, so a press after 0.3 s comes in the middle of it. If that
  // growth ran on, it would bring the button back to full size, which the wait of a second at the
  // end would show.
  const Case cases[] = {{"pressed while still growing", 0.3f}, {"pressed once grown", 1.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoomScene scene;
    scene.runUntil([&] { return scene.okScale() > 0.0f; });
    scene.runSeconds(c.pressedAfter);
    // Kept as a copy, because the message is emptied at the end; the comparison halfway means
    // something only if there was a request to begin with.
    const std::string request = scene.message->text();
    ASSERT_FALSE(request.empty());

    scene.manager->OkButtonClickAssignTask();
    scene.runSeconds(0.25f);
    // Linear: halfway down, and the request stays readable while the box shrinks.
    EXPECT_NEAR(scene.boxScale(), 0.5f, 0.05f);
    EXPECT_EQ(scene.message->text(), request);
    EXPECT_TRUE(scene.room->activeSelf());
    EXPECT_FALSE(scene.joystick->activeSelf());
    EXPECT_FALSE(scene.brain->enabled());

    // 15 + 16 frames make 0.517 s, just past the half second in which the box shrinks. The
    // hand-over comes with the end of the shrinking, not with the press.
    scene.runSeconds(0.27f);
    EXPECT_EQ(scene.boxScale(), 0.0f);
    EXPECT_EQ(scene.message->text(), "");
    EXPECT_FALSE(scene.room->activeSelf());
    EXPECT_TRUE(scene.joystick->activeSelf()) << "play has started";
    EXPECT_TRUE(scene.brain->enabled());
    EXPECT_TRUE(scene.follow->enabled());
    EXPECT_EQ(scene.follow->currentTarget, 1);

    scene.runSeconds(1.0f);
    EXPECT_EQ(scene.okScale(), 0.0f);
  }
}

TEST(StartingRoomManagerTest, WithoutAGameManagerTheRoomStillSendsInACustomerAndHandsOver) {
  RoomScene scene;
  // Removed before the first frame, so the room has to start without it. scene.game must not be
  // used from here on.
  scene.engine.scene().destroy(scene.game->object());
  scene.runUntil([&] { return scene.okScale() == 1.0f; });
  EXPECT_FALSE(scene.keychainImage->sprite());

  scene.manager->OkButtonClickAssignTask();
  scene.runSeconds(0.55f);
  EXPECT_FALSE(scene.room->activeSelf());
  EXPECT_TRUE(scene.brain->enabled());
  EXPECT_EQ(scene.follow->currentTarget, 1);
}

}  // namespace
