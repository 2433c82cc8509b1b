/*
 * Checks where UI boxes land for given screens and how a canvas picks its scale. On a screen
 * canvas the scale is the smaller of width / 1080 and height / 1600, so at least 1080 x 1600 units
 * are shown, and layouts are written in those units. place() builds a box from a layout row, and
 * expectLandsAt() compares its corners with the row's pixel values, which were worked out for a
 * 540 x 960 screen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Canvas.h"
#include "tests/platform/ui/UiTestScene.h"

namespace engine {
namespace {

// Between distinct anchors the size is added to the anchored span: the top band's -40 makes it
// 1080 - 40 = 1040 units wide, or 520 pixels.
struct Layout {
  const char* name;
  Vec2 anchorLow;
  Vec2 anchorHigh;
  Vec2 pivot;
  Vec2 size;
  Vec2 offset;
  // Where it lands on a 540 x 960 screen, in pixels.
  Vec2 lowLeft;
  Vec2 highRight;
};

// Reference-resolution layouts and where they must land on a half-size screen.
const std::vector<Layout> kLayouts = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {220, 455}, {320, 505}},
    {"top-right corner", {1, 1}, {1, 1}, {0.5f, 0.5f}, {200, 100}, {-150, -100}, {415, 885}, {515, 935}},
    {"bottom-left by its own corner", {0, 0}, {0, 0}, {0, 0}, {300, 200}, {20, 40}, {10, 20}, {160, 120}},
    {"stretched over the canvas", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {540, 960}},
    {"band along the top with margins", {0, 1}, {1, 1}, {0.5f, 1}, {-40, 200}, {0, -10}, {10, 855}, {530, 955}},
};

RectBox& place(test::UiTestScene& scene, const Layout& layout, Transform* parent) {
  RectBox& box = scene.engine.scene().create(layout.name, parent).add<RectBox>();
  box.setAnchors(layout.anchorLow, layout.anchorHigh);
  box.setPivot(layout.pivot);
  box.setSize(layout.size);
  box.setAnchorOffset(layout.offset);
  return box;
}

void expectLandsAt(const RectBox& box, const Layout& layout) {
  SCOPED_TRACE(layout.name);
  // Corner 0 is the low-left one and corner 2 the one diagonally opposite, so these two fix an
  // upright box.
  const auto corners = box.worldCorners();
  EXPECT_NEAR(corners[0].x, layout.lowLeft.x, 1e-3f);
  EXPECT_NEAR(corners[0].y, layout.lowLeft.y, 1e-3f);
  EXPECT_NEAR(corners[2].x, layout.highRight.x, 1e-3f);
  EXPECT_NEAR(corners[2].y, layout.highRight.y, 1e-3f);
}

TEST(Canvas, ReferenceLayoutScalesToA540By960Screen) {
  test::UiTestScene scene({540.0f, 960.0f});
  EXPECT_FLOAT_EQ(scene.canvas->scaleFactor(), 0.5f);
  EXPECT_EQ(scene.canvas->rectSize(), Vec2(1080.0f, 1920.0f)) << "the layout keeps the reference size";
  // For the top-right row the anchor is (1080, 1920) and the offset moves the centre to (930,
  // 1820); half the size either way gives (830, 1770) to (1030, 1870), which at 0.5 is (415, 885)
  // to (515, 935).
  for (const Layout& layout : kLayouts) expectLandsAt(place(scene, layout, &scene.canvas->transform()), layout);
}

TEST(Canvas, ScreensOfOtherShapesShowTheReferenceWidthAndTheLeastHeight) {
  struct Case {
    const char* name;
    Vec2 screen;
    float scale;
    Vec2 size;
  };
  const Case cases[] = {
      {"a tall phone shows more height", {1080, 2520}, 1.0f, {1080, 2520}},
      {"a square shows more width", {1080, 1080}, 0.675f, {1600, 1600}},
      {"a tablet", {1536, 2048}, 1.28f, {1200, 1600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The square gives min(1080 / 1080, 1080 / 1600) = 0.675 and so 1600 units each way; the
    // tablet gives min(1.42, 1.28) = 1.28.
    test::UiTestScene scene(c.screen);
    EXPECT_FLOAT_EQ(scene.canvas->scaleFactor(), c.scale);
    EXPECT_FLOAT_EQ(scene.canvas->rectSize().x, c.size.x);
    EXPECT_FLOAT_EQ(scene.canvas->rectSize().y, c.size.y);
  }
}

// A reserved strip of 100 units at a scale of 0.5 is 50 pixels; the insets come on top of it.
TEST(Canvas, ACanvasThatKeepsToTheSafeAreaLaysOutInsideTheInsetsAndAboveTheReservedStrip) {
  test::UiTestScene scene({540.0f, 960.0f});
  scene.engine.screen().setSafeInsets({.left = 10, .top = 40, .right = 10, .bottom = 20});
  scene.canvas->keepToSafeArea(100.0f);
  const Layout stretched = kLayouts[3];
  // The row's own pixel values are for the whole screen, so the corners are compared by hand: the
  // low edge is the inset of 20 plus the strip's 50, the high edge 960 - 40. The strip keeps its
  // 50 pixels although the canvas then fits at about 0.48.
  const auto corners = place(scene, stretched, &scene.canvas->transform()).worldCorners();
  EXPECT_NEAR(corners[0].x, 10.0f, 1e-3f);
  EXPECT_NEAR(corners[0].y, 70.0f, 1e-3f);
  EXPECT_NEAR(corners[2].x, 530.0f, 1e-3f);
  EXPECT_NEAR(corners[2].y, 920.0f, 1e-3f);
  // 520 x 850 pixels: the reference width fits at 520 / 1080.
  EXPECT_FLOAT_EQ(scene.canvas->scaleFactor(), 520.0f / 1080.0f);

  scene.engine.screen().setSafeInsets({});
  scene.frame();
  EXPECT_NEAR(scene.canvas->worldCorners()[0].y, 50.0f, 1e-3f) << "refitted when the insets change";
}

TEST(Canvas, ContentKeepsItsAnchorsWhenTheScreenChangesShape) {
  test::UiTestScene scene({1080.0f, 1080.0f});
  std::vector<RectBox*> placed;
  // The pointers are used after more objects are created, so adding components must not move the
  // ones already made.
  for (const Layout& layout : kLayouts) placed.push_back(&place(scene, layout, &scene.canvas->transform()));
  // The same corner layout one level down, inside a panel that fills the canvas.
  RectBox& panel = place(scene, kLayouts[3], &scene.canvas->transform());
  RectBox& nested = place(scene, kLayouts[1], &panel.transform());
  scene.frame();

  scene.engine.screen().resize({540.0f, 960.0f});
  scene.frame();
  EXPECT_FLOAT_EQ(scene.canvas->scaleFactor(), 0.5f);
  for (std::size_t i = 0; i < kLayouts.size(); ++i) expectLandsAt(*placed[i], kLayouts[i]);
  expectLandsAt(nested, kLayouts[1]);
  // The refit changes the scale, not the stored layout, which stays in canvas units.
  EXPECT_EQ(placed[1]->anchorOffset(), kLayouts[1].offset);
}

TEST(Canvas, WorldSpaceCanvasIsPlacedByItsTransform) {
  Engine engine;
  SceneObject& label = engine.scene().create("Label");
  Canvas& canvas = label.add<Canvas>(CanvasSpace::World);
  canvas.setSize({200.0f, 100.0f});
  label.transform().setLocalPosition({3.0f, 2.0f, 1.0f});
  label.transform().setLocalScale(Vec3(0.02f));
  // A world-space canvas must ignore this: its 200 x 100 units at a scale of 0.02 span 4 x 2
  // around (3, 2), so x runs from 1 to 5 and y from 1 to 3.
  engine.screen().resize({540.0f, 960.0f});
  engine.runFrame(1.0f / 60.0f);

  EXPECT_EQ(canvas.scaleFactor(), 1.0f);
  const auto corners = canvas.worldCorners();
  EXPECT_NEAR(corners[0].x, 1.0f, 1e-5f);
  EXPECT_NEAR(corners[0].y, 1.0f, 1e-5f);
  EXPECT_NEAR(corners[2].x, 5.0f, 1e-5f);
  EXPECT_NEAR(corners[2].y, 3.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
