/*
 * Checks when contact reports are sent, to whom and in what order, as colliders move, change size,
 * are switched off or are destroyed. Scenes are built with ContactScene, whose journals log each
 * report with its frame number; a step runs one frame, and take returns the log and empties it. A
 * typical test steps once with the colliders apart, changes something, steps again and compares
 * the log. A pair reports to both sides, and the collider that moved is told first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "tests/platform/physics/ContactScene.h"

using engine::Vec3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class TriggerPass : public ::testing::Test, protected test::ContactScene {};

TEST_F(TriggerPass, TilesTouchedInOneStepAllBeginInThatStepAndEndWhenLeft) {
  tile("A", {0, 0, 0});
  tile("B", {1, 0, 0});
  tile("C", {2, 0, 0});
  tile("D", {3, 0, 0});  // about 1.56 from the player's core: out of reach
  // Eight units away in z, far beyond the radius of 1.1, so the first step registers everything
  // without a contact.
  auto& capsule = player({1, 0, 8});
  step();
  ASSERT_THAT(take(), IsEmpty());

  capsule.transform().setPosition({1, 0, 0});
  step();
  // Only the player moved, so it leads each pair, and the pairs follow the order in which the
  // tiles were created.
  EXPECT_THAT(take(), ElementsAre("Player begin A@2", "A begin Player@2", "Player begin B@2", "B begin Player@2",
                                  "Player begin C@2", "C begin Player@2"));
  step();
  EXPECT_THAT(take(), IsEmpty()) << "a lasting contact is not reported again";

  capsule.transform().setPosition({1, 0, 8});
  step();
  EXPECT_THAT(take(), ElementsAre("Player end A@4", "A end Player@4", "Player end B@4", "B end Player@4",
                                  "Player end C@4", "C end Player@4"));
}

TEST_F(TriggerPass, MovingAParentMovesTheCollidersBelowIt) {
  tile("A", {0, 0, 0});
  auto& capsule = player({0, 0, 0});
  auto& rig = scene.create("Rig");
  rig.transform().setPosition({0, 0, 8});
  // With false the player's local position of 0 is kept and now counts from the rig, which puts it
  // at z = 8, away from the tile.
  capsule.transform().setParent(&rig.transform(), false);
  step();
  ASSERT_THAT(take(), IsEmpty());

  // The capsule's own transform is not touched here, so the pass must notice a move made further
  // up the hierarchy.
  rig.transform().setPosition({0, 0, 0});
  step();
  EXPECT_THAT(take(), ElementsAre("Player begin A@2", "A begin Player@2"));
  rig.transform().setPosition({0, 0, 8});
  step();
  EXPECT_THAT(take(), ElementsAre("Player end A@3", "A end Player@3"));
}

TEST_F(TriggerPass, ChangingTheRadiusCountsAsAMove) {
  tile("A", {2, 0, 0});
  auto& capsule = player({0, 0, 0}, 1.0f);  // core about 1.56 from the tile
  step();
  ASSERT_THAT(take(), IsEmpty());

  // The height stays 2.8, less than twice the new radius, so the capsule becomes a sphere around
  // (0, 1, 0). The tile's nearest edge is 1.55 across and 0.55 down, about 1.65 away, which is
  // within 1.8.
  capsule.setRadius(1.8f);
  step();
  EXPECT_THAT(take(), ElementsAre("Player begin A@2", "A begin Player@2"));
  // The core now runs from y = -0.2 to 2.2, level with the tile, but the gap of 1.55 is far more
  // than the radius of 0.2.
  capsule.setRadius(0.2f);
  step();
  EXPECT_THAT(take(), ElementsAre("Player end A@3", "A end Player@3"));
}

// What one scene does to lose a contact, and to get the collider back where it was.
struct Toggle {
  const char* name;
  bool onTile;  // the tile comes back, so it is the collider that moved
  // Called with on = false to drop the contact and with on = true to bring the collider back.
  std::function<void(engine::Collider& tile, engine::Collider& player, bool on)> set;
};

// Covers both sides of the contact, each by disabling the collider alone and by deactivating its
// whole object.
const Toggle kReversibleDrops[] = {
    {"tile collider disabled", true, [](auto& tile, auto&, bool on) { tile.setEnabled(on); }},
    {"tile object deactivated", true, [](auto& tile, auto&, bool on) { tile.object().setActive(on); }},
    {"player collider disabled", false, [](auto&, auto& player, bool on) { player.setEnabled(on); }},
    {"player object deactivated", false, [](auto&, auto& player, bool on) { player.object().setActive(on); }},
};

TEST(TriggerPassDrops, DroppedContactEndsSilentlyAndBeginsAgainWhenBackWhileOverlapping) {
  for (const Toggle& toggle : kReversibleDrops) {
    SCOPED_TRACE(toggle.name);
    // Each case needs its own world so that frame numbers and registration order start afresh.
    test::ContactScene world;
    auto& tile = world.tile("A", {0, 0, 0});
    auto& player = world.player({0, 0, 0});
    world.step();
    ASSERT_THAT(world.take(), ElementsAre("A begin Player@1", "Player begin A@1")) << "both new: the tile came first";

    toggle.set(tile, player, false);
    world.step();
    // The second step would show an end report that came a frame late.
    world.step();
    EXPECT_THAT(world.take(), IsEmpty());

    toggle.set(tile, player, true);
    world.step();
    // The collider that came back counts as the one that moved, so it is told first, whichever was
    // registered first.
    if (toggle.onTile) {
      EXPECT_THAT(world.take(), ElementsAre("A begin Player@4", "Player begin A@4"));
    } else {
      EXPECT_THAT(world.take(), ElementsAre("Player begin A@4", "A begin Player@4"));
    }
    // An ordinary separation does report an end, which shows that the renewed contact was tracked
    // and that silence belongs to the drop alone.
    player.transform().setPosition({0, 0, 8});
    world.step();
    EXPECT_THAT(world.take(), ElementsAre("Player end A@5", "A end Player@5")) << "the new contact is a real one";
  }
}

TEST(TriggerPassDrops, DestroyingEndsNothingOnEitherSide) {
  // Removing just the collider component and removing its whole object must look the same to the
  // other side.
  const std::function<void(test::ContactScene&, engine::Collider & tile)> kDestroys[] = {
      [](test::ContactScene& world, engine::Collider& tile) { world.scene.destroy(tile); },
      [](test::ContactScene& world, engine::Collider& tile) { world.scene.destroy(tile.object()); },
  };
  for (const auto& destroy : kDestroys) {
    test::ContactScene world;
    auto& tile = world.tile("A", {0, 0, 0});
    auto& player = world.player({0, 0, 0});
    world.step();
    ASSERT_THAT(world.take(), ElementsAre("A begin Player@1", "Player begin A@1")) << "both new: the tile came first";

    destroy(world, tile);
    world.step();
    // The player leaves the place where the tile was. A contact still stored for the destroyed
    // collider would report its end here, or remain in contactCount.
    player.transform().setPosition({0, 0, 8});
    world.step();
    EXPECT_THAT(world.take(), IsEmpty());
    EXPECT_EQ(world.engine.physics().contactCount(), 0u);
  }
}

TEST(TriggerPassPairs, ContactsNeedATriggerOnAtLeastOneSide) {
  struct Case {
    const char* name;
    bool movingIsTrigger;
    bool restingIsTrigger;
    bool reports;
  };
  const Case cases[] = {
      {"trigger into trigger", true, true, true},
      {"trigger into solid", true, false, true},
      {"solid into trigger", false, true, true},
      {"solid into solid", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ContactScene world;
    world.tile("Rest", {0, 0, 0}, c.restingIsTrigger);
    auto& moving = world.tile("Move", {0, 0, 5}, c.movingIsTrigger);
    world.step();
    // Tiles are 0.9 wide, so centres 0.5 apart overlap by 0.4. The resting tile stays put, which
    // is why Move leads both pairs of reports.
    moving.transform().setPosition({0.5f, 0, 0});
    world.step();
    moving.transform().setPosition({0, 0, 5});
    world.step();
    if (c.reports) {
      EXPECT_THAT(world.take(),
                  ElementsAre("Move begin Rest@2", "Rest begin Move@2", "Move end Rest@3", "Rest end Move@3"));
    } else {
      EXPECT_THAT(world.take(), IsEmpty());
    }
  }
}

TEST_F(TriggerPass, ContactDroppedByAnEarlierCallbackReportsNothingMore) {
  auto& a = tile("A", {0, 0, 0});
  auto& b = tile("B", {1, 0, 0});
  tile("C", {2, 0, 0});
  auto& capsule = player({1, 0, 8});
  step();
  // As a painted tile does: the player takes the tile's collider away on contact, and here also
  // the next tile's. A second listener on the player comes after the one that does it.
  capsule.object().get<test::ContactJournal>()->whenBegun = [&](engine::Collider& other) {
    // Just the contact with A triggers the removal, so the later report for C passes through
    // without destroying anything again.
    if (&other != &a) return;
    scene.destroy(a);
    scene.destroy(b);
  };
  // Listens on the same object as the player's journal but is added after it, so it hears a
  // contact after A and B have been destroyed.
  struct LaterListener : engine::Component {
    std::vector<std::string>* journal = nullptr;
    void onContactBegin(engine::Collider& other) override {
      journal->push_back("later hears " + other.object().name());
    }
  };
  // The pointer starts as null and must be set before the next step, since the callback writes
  // through it.
  capsule.object().add<LaterListener>().journal = &journal;
  capsule.transform().setPosition({1, 0, 0});
  step();
  // After the player's journal hears of A, neither the later listener nor A itself is told, and B
  // is skipped altogether. C was not touched by the callback and still reports to all of its
  // listeners.
  EXPECT_THAT(take(), ElementsAre("Player begin A@2", "Player begin C@2", "later hears C", "C begin Player@2"));
}

TEST_F(TriggerPass, ChangesMadeByCallbacksAreSeenInTheNextPassInRegistrationOrder) {
  auto& a = tile("A", {0, 0, 0});
  auto& capsule = player({0, 0, 8});
  step();
  capsule.object().get<test::ContactJournal>()->whenBegun = [&](engine::Collider& other) {
    // Without this check, the begin report for N in the next frame would move A and create another
    // N.
    if (&other != &a) return;
    // A leaves the player in the middle of the pass, yet A still gets its begin report in frame 2;
    // the end waits for the next pass.
    a.transform().setPosition({0, 0, -8});
    tile("N", {0, 0, 0});
  };
  capsule.transform().setPosition({0, 0, 0});
  step();
  EXPECT_THAT(take(), ElementsAre("Player begin A@2", "A begin Player@2"));
  step();
  // A was registered before the player, N after it: A's end comes first, told to A first.
  EXPECT_THAT(take(), ElementsAre("A end Player@3", "Player end A@3", "N begin Player@3", "Player begin N@3"));
}

TEST_F(TriggerPass, ContactsBetweenCollidersThatStayPutLastThroughOtherMoves) {
  tile("A", {0, 0, 0});
  // Two tiles 0.9 wide and 0.5 apart overlap by 0.4, so they are in contact from the first step.
  tile("B", {0.5f, 0, 0});
  auto& capsule = player({0, 0, 8}, 0.5f);
  step();
  ASSERT_THAT(take(), ElementsAre("A begin B@1", "B begin A@1"));

  for (int i = 0; i < 5; ++i) {
    // The player moves from z = 8 to 4 and never comes near the tiles. Its moves make each pass do
    // work, during which the untouched pair must be neither dropped nor reported again.
    capsule.transform().setPosition({0, 0, 8.0f - static_cast<float>(i)});
    step();
  }
  EXPECT_THAT(take(), IsEmpty());
  EXPECT_EQ(engine.physics().contactCount(), 1u);
}

}  // namespace
