/*
 * Follows one customer from its first step to its request, phase by phase: a straight walk at
 * constant speed, a turn to yaw 180, the idle state with a request in the message box, then the
 * box and the OK button growing in. A test builds its own RoomScene, runs frames until the
 * customer walks or asks, and counts time from there. IsCome marks the walk: true while the
 * customer is stepping, false once it has stopped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "game/rooms/CustomerControllar.h"
#include "tests/game/rooms/RoomScene.h"

namespace {

using test::kRoomFrame;
using test::RoomScene;
using ::testing::AnyOfArray;

// Unsigned angle in degrees between the body's heading and `yaw`, so an error to either side
// counts alike.
float yawDistance(const engine::Transform& transform, float yaw) {
  return std::abs(engine::deltaAngle(engine::yawOf(transform.rotation()), yaw));
}

TEST(CustomerControllarTest, WalksAtTwoUnitsASecondLookingAtThePointAndStopsWithinReach) {
  RoomScene scene;  // the point is 5 units away along (0.6, 0, 0.8)
  scene.runUntil([&] { return scene.walking(); });
  game::CustomerControllar& customer = *scene.customer();
  engine::Transform& body = customer.transform();
  EXPECT_NEAR(glm::distance(customer.direction, engine::Vec3{0.6f, 0.0f, 0.8f}), 0.0f, 1e-5f);

  const engine::Vec3 start = body.position();
  scene.runSeconds(1.0f);
  // Two units along (0.6, 0, 0.8) make (1.2, 0, 1.6). The tolerance covers one frame more or less,
  // a step being 2/60 = 0.033.
  EXPECT_NEAR(glm::distance(body.position(), start + engine::Vec3{1.2f, 0.0f, 1.6f}), 0.0f, 0.05f);
  EXPECT_GT(glm::dot(body.forward(), customer.direction), 0.9999f);

  scene.runUntil([&] { return !customer.IsCome; });
  const engine::Vec3 stop = body.position();
  const float stoppedAt = glm::distance(stop, scene.movePoint->position());
  EXPECT_LE(stoppedAt, 0.2f);
  // With steps of 0.033 the first position inside 0.2 lies no nearer than about 0.167; anything
  // less means the customer walked on within reach.
  EXPECT_GT(stoppedAt, 0.2f - 2.0f * kRoomFrame) << "it stops at the first step within reach";

  scene.runSeconds(0.6f);
  EXPECT_GT(yawDistance(body, 180.0f), 1.0f) << "still turning";
  EXPECT_NE(customer._customer->currentState(), "Idle");
  // In whole frames this is 36 + 7 = 43, about 0.717 s: the turn is still going after 36 and has
  // to be over, with the idle state begun, after 43.
  scene.runSeconds(0.12f);
  EXPECT_LT(yawDistance(body, 180.0f), 1e-3f);
  EXPECT_EQ(customer._customer->currentState(), "Idle");
  EXPECT_EQ(body.position(), stop) << "no further steps";
  EXPECT_THAT(scene.message->text(), AnyOfArray(test::kRequests));
}

// The box bounces in over one second; the OK button follows once the box is in.
TEST(CustomerControllarTest, RequestBoxGrowsAndTheOkButtonFollowsASecondLater) {
  RoomScene scene;
  scene.runUntil([&] { return scene.asking(); });
  EXPECT_LT(scene.boxScale(), 0.2f);

  scene.runSeconds(0.95f);
  EXPECT_GT(scene.boxScale(), 0.9f);
  EXPECT_EQ(scene.okScale(), 0.0f);

  scene.runSeconds(0.1f);
  EXPECT_EQ(scene.boxScale(), 1.0f);
  EXPECT_GT(scene.okScale(), 0.0f);
  EXPECT_LT(scene.okScale(), 0.2f);

  scene.runSeconds(1.0f);
  EXPECT_EQ(scene.okScale(), 1.0f);
}

TEST(CustomerControllarTest, WalkKeepsTheDirectionItStartedWithWhenThePointMoves) {
  RoomScene scene(1, {0.0f, 0.0f, 4.0f});
  scene.runUntil([&] { return scene.walking(); });
  engine::Transform& body = scene.customer()->transform();
  // The point shifts sideways mid-walk. Half a second at speed 2 still leads to z = 1 with x at 0;
  // only the gaze follows the point.
  scene.movePoint->setPosition({2.0f, 0.0f, 4.0f});

  scene.runSeconds(0.5f);
  EXPECT_NEAR(body.position().x, 0.0f, 1e-5f);
  EXPECT_NEAR(body.position().z, 1.0f, 0.05f);
  const engine::Vec3 toPoint = glm::normalize(scene.movePoint->position() - body.position());
  EXPECT_GT(glm::dot(body.forward(), toPoint), 0.9999f) << "it looks at where the point is now";
}

// A frame of 0.3 s makes steps of 0.6: from 0.9 away the customer would land 0.3 short and then
// 0.3 beyond the point, never within 0.2 of it, and walk on for ever.
TEST(CustomerControllarTest, StepThatWouldPassThePointEndsTheWalkOnIt) {
  for (const float frameTime : {0.3f, 0.5f}) {
    SCOPED_TRACE(frameTime);
    RoomScene scene(1, {0.0f, 0.0f, 0.9f});
    scene.runUntil([&] { return scene.walking(); });
    game::CustomerControllar& customer = *scene.customer();

    scene.run(3, frameTime);
    EXPECT_FALSE(customer.IsCome);
    EXPECT_EQ(customer.transform().position(), scene.movePoint->position());

    // Three more frames last at least 0.9 s, which is longer than the turn.
    scene.run(3, frameTime);
    EXPECT_LT(yawDistance(customer.transform(), 180.0f), 1e-3f);
    EXPECT_EQ(customer._customer->currentState(), "Idle");
    EXPECT_EQ(customer.transform().position(), scene.movePoint->position());
  }
}

TEST(CustomerControllarTest, CustomerAlreadyWithinReachTurnsAndAsksAtOnce) {
  struct Case {
    const char* name;
    float pointAhead;
    engine::Vec3 direction;
  };
  // On the point there is no direction to normalise, so the zero vector is expected and not NaN.
  // At 0.15 the direction is a unit vector although no step follows.
  const Case cases[] = {
      {"on the point", 0.0f, engine::Vec3{0.0f}},
      {"just within reach", 0.15f, engine::Vec3{0.0f, 0.0f, 1.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoomScene scene(1, {0.0f, 0.0f, c.pointAhead});
    scene.runUntil([&] { return scene.walking(); });
    game::CustomerControllar& customer = *scene.customer();
    EXPECT_EQ(customer.direction, c.direction);
    const engine::Vec3 start = customer.transform().position();

    scene.run(1);
    EXPECT_FALSE(customer.IsCome);
    EXPECT_EQ(customer.transform().position(), start);
    scene.runSeconds(0.72f);
    EXPECT_TRUE(scene.asking());
    EXPECT_THAT(scene.message->text(), AnyOfArray(test::kRequests));
  }
}

}  // namespace
