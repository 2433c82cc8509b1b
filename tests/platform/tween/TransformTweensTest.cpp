/*
 * Tests the tweens that move, scale, turn, hop and follow paths, by running them on real
 * transforms and reading the result back. World and local space are told apart by placing the box
 * under a transformed parent, where the two give different numbers. Frames last 1/60 s unless
 * stated, so a tween of 1 s ends in its 60th frame, and several tests sample it at chosen frames
 * on the way.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "TweenFixture.h"

using engine::Ease;
using engine::Transform;
using engine::TweenAxis;
using engine::TweenSpace;
using engine::Vec3;
using test::NearVec3;

namespace {

class TransformTweens : public test::TweenTest {};

TEST_F(TransformTweens, EachTweenEndsOnItsOwnPropertyInItsOwnSpace) {
  // Pairs a tween with the property it should drive; reading in the wrong space would give another
  // number and fail.
  struct Case {
    const char* name;
    std::function<void(engine::TweenRunner&, Transform&)> start;
    std::function<Vec3(const Transform&)> read;
    Vec3 expected;
  };
  // Under a parent that is moved, turned a quarter about y and doubled, world and local differ.
  const Vec3 startLocal{1.0f, 1.0f, 1.0f};
  // Local (1, 1, 1) doubled is (2, 2, 2), turned 90 degrees about y is (2, 2, -2), and moved by
  // the parent's (10, 0, 0) is (12, 2, -2).
  const Vec3 startWorld{12.0f, 2.0f, -2.0f};
  const std::vector<Case> cases{
      {"world move",
       [](auto& r, auto& t) {
         moveTo(r, t, {1, 2, 3}, 0.2f);
       },
       [](auto& t) { return t.position(); },
       {1, 2, 3}},
      {"local move",
       [](auto& r, auto& t) {
         moveTo(r, t, {1, 2, 3}, 0.2f, TweenSpace::Local);
       },
       [](auto& t) { return t.localPosition(); },
       {1, 2, 3}},
      {"world y",
       [](auto& r, auto& t) { moveAxisTo(r, t, TweenAxis::Y, 5.0f, 0.2f); },
       [](auto& t) { return t.position(); },
       {startWorld.x, 5.0f, startWorld.z}},
      {"local z",
       [](auto& r, auto& t) { moveAxisTo(r, t, TweenAxis::Z, 5.0f, 0.2f, TweenSpace::Local); },
       [](auto& t) { return t.localPosition(); },
       {startLocal.x, startLocal.y, 5.0f}},
      {"uniform scale",
       [](auto& r, auto& t) { scaleTo(r, t, 3.0f, 0.2f); },
       [](auto& t) { return t.localScale(); },
       {3, 3, 3}},
      {"per-axis scale",
       [](auto& r, auto& t) {
         scaleTo(r, t, Vec3{1, 2, 3}, 0.2f);
       },
       [](auto& t) { return t.localScale(); },
       {1, 2, 3}},
      {"y scale",
       [](auto& r, auto& t) { scaleAxisTo(r, t, TweenAxis::Y, 0.0f, 0.2f); },
       [](auto& t) { return t.localScale(); },
       {1, 0, 1}},
      {"world rotation",
       [](auto& r, auto& t) {
         rotateTo(r, t, {0, 45, 0}, 0.2f);
       },
       [](auto& t) { return t.eulerAngles(); },
       {0, 45, 0}},
      {"local rotation",
       [](auto& r, auto& t) {
         rotateTo(r, t, {0, 45, 0}, 0.2f, TweenSpace::Local);
       },
       [](auto& t) { return t.localEulerAngles(); },
       {0, 45, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh parent and box for each case, so that no case starts from what an earlier one left
    // behind.
    auto& parent = make("Parent");
    parent.setPosition({10, 0, 0});
    parent.setEulerAngles({0, 90, 0});
    parent.setLocalScale(Vec3(2.0f));
    auto& box = make("Box", &parent);
    box.setLocalPosition(startLocal);
    // Confirms the worked-out start first, because the "world y" case takes its expected x and z
    // from it.
    ASSERT_THAT(box.position(), NearVec3(startWorld, 1e-4f));
    c.start(tweens, box);
    // 12 frames of 1/60 s are exactly the 0.2 s each tween lasts.
    run(12);
    // The tolerance allows for the rounding of going through the parent's rotation and scale and
    // back.
    EXPECT_THAT(c.read(box), NearVec3(c.expected, 1e-3f));
  }
}

TEST_F(TransformTweens, OneAxisMovesLeaveTheOtherAxesToOtherTweens) {
  auto& box = make("Box");
  moveAxisTo(tweens, box, TweenAxis::X, 1.0f, 0.5f);
  moveAxisTo(tweens, box, TweenAxis::Y, 2.0f, 1.0f);
  // The x move ends after 30 frames while y runs on for 30 more. If the y move wrote whole
  // positions from its own start, it would pull x back from 1.
  run(60);
  EXPECT_EQ(box.position(), Vec3(1.0f, 2.0f, 0.0f));
}

TEST_F(TransformTweens, JumpHopsToItsPowerHalfwayThroughEachHop) {
  auto& box = make("Box");
  // Two hops in 1 s take 30 frames each, so the box is at the top, 0.5 up, at frames 15 and 45 and
  // on the ground at frames 30 and 60.
  jumpTo(tweens, box, {2.0f, 0.0f, 0.0f}, 0.5f, 2, 1.0f);
  struct Sample {
    int frames;
    float height;
  };
  for (const Sample s : {Sample{15, 0.5f}, Sample{15, 0.0f}, Sample{15, 0.5f}}) {
    run(s.frames);
    EXPECT_NEAR(box.position().y, s.height, 1e-4f) << "at frame " << frame();
  }
  run(15);
  EXPECT_EQ(box.position(), Vec3(2.0f, 0.0f, 0.0f));
}

TEST_F(TransformTweens, PathMovesAtConstantSpeedAndEndsOnItsLastPoint) {
  auto& box = make("Box");
  // Segments of very different lengths, bending in 3D: uneven speed would show at once.
  const std::array<Vec3, 3> waypoints{Vec3{1, 0, 0}, Vec3{1, 3, 2}, Vec3{-1, 4, 2}};
  // The path begins where the box stands, at the origin, which is not among the waypoints. The
  // linear curve is needed here, since any other would vary the speed by itself.
  followPath(tweens, box, waypoints, 1.0f).ease(Ease::Linear);
  std::vector<float> steps;
  Vec3 previous = box.position();
  // The 60th frame is kept apart because it must land on the last waypoint exactly, not just
  // nearby.
  for (int i = 0; i < 59; ++i) {
    run(1);
    steps.push_back(glm::length(box.position() - previous));
    previous = box.position();
  }
  // A frame's straight step cuts the corners of the sampled curve a little; uneven speed would
  // differ by far more.
  const auto [slowest, fastest] = std::minmax_element(steps.begin(), steps.end());
  EXPECT_LT(*fastest / *slowest, 1.05f) << "slowest " << *slowest << ", fastest " << *fastest;
  run(1);
  EXPECT_EQ(box.position(), waypoints.back());
}

TEST_F(TransformTweens, RotationTakesTheShortWayRound) {
  for (const TweenSpace space : {TweenSpace::World, TweenSpace::Local}) {
    SCOPED_TRACE(space == TweenSpace::World ? "world" : "local");
    auto& parent = make("Parent");
    // With the parent turned by 90 degrees, a world yaw of 350 is a local yaw of 260, so a tween
    // working in the wrong space would show.
    parent.setEulerAngles({0, 90, 0});
    auto& box = make("Box", &parent);
    const auto yaw = [&] { return space == TweenSpace::World ? box.eulerAngles().y : box.localEulerAngles().y; };
    if (space == TweenSpace::World) {
      box.setEulerAngles({0, 350, 0});
    } else {
      box.setLocalEulerAngles({0, 350, 0});
    }
    // From 350 to 10 the short way is 20 degrees up through 0; the long way is 340 degrees back
    // through 180.
    rotateTo(tweens, box, {0, 10, 0}, 1.0f, space).ease(Ease::Linear);
    float furthestFromZero = 0.0f;
    for (int i = 0; i < 60; ++i) {
      run(1);
      // The difference to 0 is measured as a wrapped angle, so that a yaw just below 360 counts as
      // a small distance. On the short way it stays within 10 degrees.
      furthestFromZero = std::max(furthestFromZero, std::abs(engine::deltaAngle(0.0f, yaw())));
      // Index 29 is the 30th frame, half of the 1 s turn.
      if (i == 29) {
        EXPECT_NEAR(engine::deltaAngle(0.0f, yaw()), 0.0f, 0.01f) << "halfway it passes through 0";
      }
    }
    EXPECT_LE(furthestFromZero, 10.01f);
    EXPECT_NEAR(yaw(), 10.0f, 1e-3f);
  }
}

}  // namespace
