/*
 * Checks the physics query that collects the colliders touching a sphere, filtered by a layer
 * mask. Boxes are built from ContactScene tiles with a layer added, and the engine is never
 * stepped, so results come from the colliders' current state. Each query returns the number of
 * hits and replaces the contents of the shared result vector.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/physics/ContactScene.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

class OverlapSphere : public ::testing::Test, protected test::ContactScene {
 protected:
  // Solid by default, unlike tile, whose default is a trigger; the query is expected to find both
  // kinds.
  engine::BoxCollider& box(engine::Vec3 position, int layer, bool trigger = false) {
    auto& collider = tile("Box", position, trigger);
    collider.object().setLayer(layer);
    return collider;
  }
  std::vector<engine::Collider*> found;
};

TEST_F(OverlapSphere, FindsEnabledCollidersOnTheMaskedLayersInRegistrationOrder) {
  auto& ground = box({0, -0.5f, 0}, 0);
  ground.setSize({100, 1, 100});  // wide enough to skip the grid cells
  auto& trigger = box({0.3f, 0, 0}, 1, true);
  auto& otherLayer = box({0, 0, 0.3f}, 2);
  box({-0.3f, 0, 0}, 0).setEnabled(false);
  auto& far = box({5, 0, 0}, 0);
  auto& late = box({9, 0, 9}, 1);
  late.transform().setPosition({0, 0, -0.3f});  // no pass has run since: the query sees it anyway

  auto& physics = engine.physics();
  // The mask has one bit per layer, so 0b11 takes layers 0 and 1. The ground's top at y = 0 is 0.2
  // below the centre, within the radius of 0.3.
  EXPECT_EQ(physics.overlapSphere({0, 0.2f, 0}, 0.3f, 0b11, found), 3);
  EXPECT_THAT(found, ElementsAre(&ground, &trigger, &late));
  EXPECT_EQ(physics.overlapSphere({0, 0.2f, 0}, 0.3f, 1u << 2, found), 1);
  EXPECT_THAT(found, ElementsAre(&otherLayer));
  EXPECT_EQ(physics.overlapSphere({0, 0.2f, 0}, 0.3f, 0, found), 0);
  EXPECT_THAT(found, IsEmpty());
  // A query wider than the world walks every cell.
  EXPECT_EQ(physics.overlapSphere({0, 0, 0}, 1000, ~0u, found), 5);
  EXPECT_THAT(found, UnorderedElementsAre(&ground, &trigger, &otherLayer, &far, &late));
}

}  // namespace
