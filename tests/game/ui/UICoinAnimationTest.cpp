/*
 * Checks the burst of coins that flies from a spawn point to a destination: when coins show and
 * hide, how far they swing out, how their size changes and when their container is destroyed. Each
 * test builds its own Burst, calls one of the Animate overloads and then runs frames of a sixtieth
 * of a second. An image's active flag serves as the sign that its coin is in flight. The expected
 * times rest on a flight of 1 s, with the last coin leaving within the first second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/ui/UICoinAnimation.h"
#include "platform/engine/Engine.h"
#include "platform/render/LayoutScale.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using game::UICoinAnimation;

constexpr Vec3 kSpawn{300, 400, 0};
constexpr Vec3 kDestination{900, 1700, 0};
constexpr Vec2 kStartSize{90, 90};
constexpr Vec2 kEndSize{70, 70};
constexpr float kFrame = 1.0f / 60.0f;

// A screen canvas holding the burst's container and its coin images, at rest with size 50.
struct Burst {
  // Builds the scene and runs one frame, so a test starts with the coins already hidden and the
  // singleton set.
  explicit Burst(int coinCount = 5) {
    engine.screen().resize(engine::kReferenceResolution);  // canvas units are pixels
    engine.scene().build([&] {
      engine::SceneObject& canvas = engine.scene().create("Canvas");
      canvas.add<engine::Canvas>(engine::CanvasSpace::Screen);
      container = engine.scene().create("Coins", &canvas.transform());
      container->add<engine::RectBox>();
      coins = &container->add<UICoinAnimation>();
      coins->easeType = engine::Ease::Linear;
      for (int i = 0; i < coinCount; ++i) {
        auto& image = engine.scene().create("Coin", &container->transform()).add<engine::Image>();
        // The resting size differs from both the start size and the end size, so a test can tell
        // whether a burst has changed it.
        image.setSize({50, 50});
        coins->childImgs.emplace_back(image);
      }
    });
    engine.runFrame(kFrame);
  }

  void frame() { engine.runFrame(kFrame); }
  void run(float seconds) {
    // Runs whole frames until the time is covered, so it may run slightly longer than asked.
    for (float t = 0.0f; t < seconds; t += kFrame) frame();
  }
  std::vector<engine::Image*> images() const {
    std::vector<engine::Image*> found;
    for (const auto& image : coins->childImgs) found.push_back(image.get());
    return found;
  }
  bool anyFlying() const {
    const auto all = images();
    return std::any_of(all.begin(), all.end(), [](engine::Image* i) { return i->object().activeSelf(); });
  }

  engine::Engine engine;
  // This reference reads as false once the container is destroyed. The plain pointer below does
  // not, so check the container before using coins, images() or anyFlying().
  engine::Ref<engine::SceneObject> container;
  UICoinAnimation* coins = nullptr;
  engine::SpriteHandle coin = engine::Sprite::create("coin", std::make_shared<const engine::Texture>(4, 4));
};

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-2f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(UICoinAnimation, CoinsStartHiddenAndTheSingletonIsSet) {
  Burst burst;
  EXPECT_EQ(UICoinAnimation::Inst.get(), burst.coins);
  EXPECT_FALSE(burst.anyFlying());
}

TEST(UICoinAnimation, CoinsSwingOutCurveIntoTheDestinationAndResizeOverTheLastPartOfTheFlight) {
  Burst burst;
  burst.coins->Animate(false, burst.coin, kSpawn, kDestination, kStartSize, kEndSize);
  for (engine::Image* image : burst.images()) {
    // Sizes, sprites and the container's position are set by the call itself, before any frame
    // runs.
    EXPECT_EQ(image->size(), kStartSize);
    EXPECT_EQ(image->sprite(), burst.coin);
  }
  expectNear(burst.container->transform().position(), kSpawn);

  burst.frame();
  engine::Image& first = *burst.images()[0];
  EXPECT_TRUE(first.object().activeSelf()) << "the first coin leaves at once";
  // The first coin is now about 0.3 s into its 1 s flight, before the resizing starts at 0.4 s.
  burst.run(0.3f);
  EXPECT_EQ(first.size(), kStartSize) << "the size holds for the first 40 % of the flight";
  // At about 0.7 s the coin is partway through the resizing, so its width lies strictly between 90
  // and 70.
  burst.run(0.4f);
  EXPECT_LT(first.size().x, kStartSize.x);
  EXPECT_GT(first.size().x, kEndSize.x);

  burst.run(1.4f);  // every coin has left within 1 s and flies 1 s
  EXPECT_FALSE(burst.anyFlying());
  for (engine::Image* image : burst.images()) {
    expectNear(image->transform().position(), kDestination);
    EXPECT_EQ(image->size(), kEndSize);
  }
  burst.run(0.1f);
  EXPECT_TRUE(burst.container) << "kept without the destroy flag";
}

TEST(UICoinAnimation, EachCoinSwingsOutByADistanceFromTheRadiusRangeAndTheRangeIsKept) {
  Burst burst;
  // Spawn and destination are the same point, so a coin's distance from it comes from the swing
  // alone. A range from 150 to 150 leaves no room for chance.
  burst.coins->Animate(false, burst.coin, kSpawn, kSpawn, {150, 150}, kStartSize, kEndSize);
  EXPECT_EQ(burst.coins->radiusRange, Vec2(150, 150));
  std::vector<float> farthest(burst.images().size(), 0.0f);
  // 150 frames are 2.5 s, enough for the last coin to leave and land.
  for (int f = 0; f < 150; ++f) {
    burst.frame();
    for (std::size_t i = 0; i < farthest.size(); ++i) {
      farthest[i] = std::max(farthest[i], glm::length(burst.images()[i]->transform().position() - kSpawn));
    }
  }
  for (const float distance : farthest) {
    // Positions are sampled once a frame and may miss the farthest point, so the lower limit is
    // looser than the upper one.
    EXPECT_GT(distance, 145.0f);
    EXPECT_LT(distance, 150.5f);
  }
}

TEST(UICoinAnimation, OnlyTheSizedOverloadsResetTheCoinsSize) {
  Burst burst;
  burst.coins->Animate(false, burst.coin, kSpawn, kDestination, kEndSize);
  // Without a start size the coins keep the 50 they had at rest.
  for (engine::Image* image : burst.images()) EXPECT_EQ(image->size(), Vec2(50, 50));
  // The first burst has to finish here, so that its coins have reached 70 before the second one
  // begins.
  burst.run(2.2f);
  burst.coins->Animate(false, burst.coin, kSpawn, kDestination, {40, 40});
  // The second burst asks for an end size of 40, but its coins still show 70 at the start because
  // nothing resets them.
  for (engine::Image* image : burst.images()) EXPECT_EQ(image->size(), kEndSize) << "left as the last burst ended";
}

TEST(UICoinAnimation, AnInactiveContainerOnlyTakesTheSprite) {
  Burst burst;
  burst.container->setActive(false);
  // The destroy flag is set, yet the container must outlive the wait: on an inactive container no
  // flight starts, so nothing comes to its end and destroys it.
  burst.coins->Animate(true, burst.coin, kSpawn, kDestination, kEndSize);
  burst.run(2.5f);
  EXPECT_TRUE(burst.container);
  for (engine::Image* image : burst.images()) {
    EXPECT_EQ(image->sprite(), burst.coin);
    expectNear(image->transform().localPosition(), Vec3(0.0f));
    EXPECT_FALSE(image->object().activeSelf());
  }
}

TEST(UICoinAnimation, TheDestroyFlagEndsTheContainerJustAfterTheLastCoinLands) {
  // With no coins there is no last landing to wait for, and the container must still be destroyed.
  for (const int coinCount : {5, 0}) {
    SCOPED_TRACE(coinCount);
    Burst burst(coinCount);
    burst.coins->Animate(true, burst.coin, kSpawn, kDestination, kStartSize, kEndSize);
    burst.frame();
    int framesAfterLanding = 0;
    // The limit of 200 frames, about 3.3 s, keeps the loop from running forever if the container
    // is never destroyed.
    for (int f = 0; f < 200 && burst.container; ++f) {
      // This is read before the frame runs, because that frame may destroy the container and the
      // coin component with it.
      const bool landed = !burst.anyFlying();
      burst.frame();
      if (landed) ++framesAfterLanding;
    }
    EXPECT_FALSE(burst.container);
    if (coinCount > 0) {
      EXPECT_GT(burst.engine.clock().time, 1.0) << "not before the last coin has flown";
    }
    // Counts the frames run after no coin was in flight; the container may outlast the last
    // landing by three at most.
    EXPECT_LE(framesAfterLanding, 3);
  }
}

}  // namespace
