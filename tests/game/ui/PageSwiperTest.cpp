/*
 * Checks a panel that follows a vertical drag and, on release, glides either to the next page or
 * back to where it was. The fixture sends drag events straight to the swiper and then runs frames,
 * since the glide only advances with the engine's time. Positions are compared exactly, so a glide
 * has to end on its target and not just near it.
 */
#include "game/ui/PageSwiper.h"

#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

namespace {

constexpr float kFrame = 1.0f / 60;

class PageSwiperTest : public ::testing::Test {
 protected:
  PageSwiperTest() : swiper(engine.scene().create("Pages").add<game::PageSwiper>()) {
    // The rest position is set before the first frame, so the swiper starts from it.
    swiper.transform().setPosition(kRest);
    engine.runFrame(kFrame);
  }

  float height() { return engine.screen().size().y; }
  // A vertical drag of `fraction` of the screen height, finger moving down for a positive one.
  void swipe(float fraction) {
    const engine::Vec2 press{500.0f, 1500.0f};
    // Screen y grows upwards here: a positive fraction lowers y, which is a finger moving down.
    const engine::Vec2 now{480.0f, press.y - fraction * height()};
    swiper.OnDrag({press, now, now - press});
    // The release carries no movement of its own; the distance swiped is the gap between the press
    // and the current point.
    swiper.OnEndDrag({press, now, {0.0f, 0.0f}});
  }
  void run(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) engine.runFrame(kFrame);
  }
  engine::Vec3 position() { return swiper.transform().position(); }

  static constexpr engine::Vec3 kRest{40.0f, 960.0f, 0.0f};
  engine::Engine engine;
  game::PageSwiper& swiper;
};

TEST_F(PageSwiperTest, ThePanelFollowsTheFingerVerticallyOnly) {
  swiper.OnDrag({{500.0f, 1500.0f}, {300.0f, 1200.0f}, {-200.0f, -300.0f}});
  EXPECT_EQ(position(), engine::Vec3(kRest.x, kRest.y - 300.0f, kRest.z));
}

struct Swipe {
  float fraction;
  float pagesMoved;  // in screen heights, up positive
};

class PageSwiperThreshold : public PageSwiperTest, public ::testing::WithParamInterface<Swipe> {};

TEST_P(PageSwiperThreshold, AFifthOfTheScreenOrMoreTurnsThePageAndLessGlidesBack) {
  swipe(GetParam().fraction);
  // The glide lasts half a second, so 0.6 s leaves it time to finish.
  run(0.6f);
  EXPECT_EQ(position(), kRest + engine::Vec3(0.0f, GetParam().pagesMoved * height(), 0.0f));
}

// The limit itself counts: 0.2 turns the page while 0.19 glides back, in both directions. A swipe
// of 0.9 still moves just one page.
INSTANTIATE_TEST_SUITE_P(Fractions, PageSwiperThreshold,
                         ::testing::Values(Swipe{0.0f, 0.0f}, Swipe{0.19f, 0.0f}, Swipe{-0.19f, 0.0f},
                                           Swipe{0.2f, -1.0f}, Swipe{-0.2f, 1.0f}, Swipe{0.9f, -1.0f},
                                           Swipe{-0.9f, 1.0f}));

TEST_F(PageSwiperTest, SwipesGoOnPastTheLastPage) {
  for (int page = 1; page <= 3; ++page) {
    swipe(-0.5f);
    run(0.6f);
    EXPECT_EQ(position().y, kRest.y + static_cast<float>(page) * height());
  }
}

TEST_F(PageSwiperTest, TheGlideTakesHalfASecondAndLandsExactlyWhateverTheFrameTimes) {
  swipe(0.3f);
  const engine::Vec3 target = kRest - engine::Vec3(0.0f, height(), 0.0f);
  const float uneven[] = {0.013f, 0.031f, 0.007f, 0.022f};
  float elapsed = 0.0f;
  // The four steps add up to 0.073 s, so this loop ends at about 0.482 s, just short of the half
  // second.
  for (int i = 0; elapsed < 0.47f; ++i) {
    const float step = uneven[i % 4];
    engine.runFrame(step);
    elapsed += step;
    EXPECT_NE(position(), target) << "arrived early, at " << elapsed << " s";
  }
  EXPECT_GT(position().y, target.y);
  // Six more frames add 0.117 s and bring the total to about 0.6 s, past the end of the glide.
  for (int i = 0; i < 6; ++i) engine.runFrame(uneven[i % 4]);
  EXPECT_EQ(position(), target);
}

}  // namespace
