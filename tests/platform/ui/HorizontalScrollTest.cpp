/*
 * Drags a finger over a viewport 400 wide and follows the left edge of the row inside it. The row
 * is a child of the viewport, and the scroll moves it only once setContent() has named it. The
 * first test presses a button in the row, so the drag has to reach the scroll on an object further
 * up the hierarchy.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/HorizontalScroll.h"
#include "platform/ui/RectBox.h"
#include "tests/platform/ui/UiTestScene.h"

namespace engine {
namespace {

TEST(HorizontalScroll, DragMovesTheRowAndStopsAtItsEnds) {
  struct Step {
    float fingerX;
    float rowLeft;  // the row's left edge after the finger got there
  };
  // The steps form one drag, and each moves the row from where it was last stopped, not from the
  // press. The wide row starts at 40; finger 1040 asks for 440 but stops at 340, and going back
  // 100 gives 240. Its other end is 740 - 1000 = -260.
  struct Case {
    const char* name;
    float rowWidth;
    std::vector<Step> steps;
  };
  // The viewport spans x 340..740; the finger goes down at 540, on a button in the row.
  const Case cases[] = {
      {"a row wider than the viewport keeps covering it",
       1000,
       {{640, 140}, {1040, 340}, {940, 240}, {0, -260}, {-100, -260}}},
      {"a row narrower than the viewport stays inside it", 200, {{600, 500}, {800, 540}, {200, 340}, {300, 440}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::UiTestScene scene;
    SceneObject& viewport = scene.engine.scene().create("Viewport", &scene.canvas->transform());
    viewport.add<RectBox>().setSize({400, 200});
    HorizontalScroll& scroll = viewport.add<HorizontalScroll>();
    RectBox& row = scene.engine.scene().create("Row", &viewport.transform()).add<RectBox>();
    row.setSize({c.rowWidth, 200});
    scroll.setContent(row.transform());
    int clicks = 0;
    scene.addButton("Item", {0, 0}, {c.rowWidth, 200}, clicks, &row.transform());
    const float startLeft = 540 - c.rowWidth / 2;

    scene.down({540, 960});
    EXPECT_FLOAT_EQ(row.worldCorners()[0].x, startLeft) << "a press alone moves nothing";
    for (const Step& step : c.steps) {
      scene.moveTo({step.fingerX, 960});
      EXPECT_NEAR(row.worldCorners()[0].x, step.rowLeft, 1e-3f) << "finger at " << step.fingerX;
    }
    scene.up();
    // In the wide case the finger lifts at x -100, still over the button, which then spans -260 to
    // 740, so only the drag can have prevented the click.
    EXPECT_EQ(clicks, 0) << "a drag is no click";
    EXPECT_NEAR(viewport.get<RectBox>()->worldCorners()[0].x, 340.0f, 1e-3f) << "the viewport stays put";
  }
}

TEST(HorizontalScroll, WithoutContentADragChangesNothing) {
  test::UiTestScene scene;
  SceneObject& viewport = scene.engine.scene().create("Viewport", &scene.canvas->transform());
  viewport.add<RectBox>().setSize({400, 200});
  HorizontalScroll& scroll = viewport.add<HorizontalScroll>();
  SceneObject& row = scene.engine.scene().create("Row", &viewport.transform());
  row.add<RectBox>().setSize({1000, 200});
  scene.down({540, 960});
  scene.moveTo({700, 960});
  scene.up();
  EXPECT_EQ(row.transform().localPosition(), Vec3(0.0f));

  scroll.setContent(row.transform());
  scene.engine.scene().destroy(row);
  scene.frame();
  scroll.scrollBy(50.0f);  // a destroyed row is let go, not touched
  EXPECT_EQ(scroll.content(), nullptr);
}

}  // namespace
}  // namespace engine
