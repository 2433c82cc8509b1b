/*
 * Checks where a rect ends up in the world and which points it contains after its parent is
 * resized or its own scale changes. Positions follow from anchor, pivot, size and offset, so the
 * tests set these and then read corners or probe points.
 */
#include <gtest/gtest.h>

#include "platform/ui/RectBox.h"
#include "tests/platform/ui/UiTestScene.h"

namespace engine {
namespace {

TEST(RectBox, ResizingAPanelKeepsItsChildrenOnTheirAnchors) {
  test::UiTestScene scene;
  RectBox& panel = scene.engine.scene().create("Panel", &scene.canvas->transform()).add<RectBox>();
  panel.setSize({400.0f, 400.0f});
  RectBox& badge = scene.engine.scene().create("Badge", &panel.transform()).add<RectBox>();
  badge.setAnchor({0.0f, 0.0f});
  badge.setPivot({0.0f, 0.0f});
  badge.setSize({50.0f, 50.0f});
  badge.setAnchorOffset({10.0f, 10.0f});

  // The badge's corner was at (350, 770), 10 in from the panel's (340, 760). Growing the panel
  // moves that corner out by 100, and the badge must go with it at an unchanged offset.
  panel.setSize({600.0f, 600.0f});
  // The panel is centred at (540, 960): its low-left corner is now (240, 660).
  const Vec3 badgeLowLeft = badge.worldCorners()[0];
  EXPECT_NEAR(badgeLowLeft.x, 250.0f, 1e-3f);
  EXPECT_NEAR(badgeLowLeft.y, 670.0f, 1e-3f);
  EXPECT_EQ(badge.anchorOffset(), Vec2(10.0f, 10.0f));
}

TEST(RectBox, HitAreaFollowsTheTransformScale) {
  test::UiTestScene scene;
  RectBox& box = scene.engine.scene().create("Popup", &scene.canvas->transform()).add<RectBox>();
  box.setSize({200.0f, 100.0f});
  const Vec2 centre{540.0f, 960.0f};
  const Vec2 nearEdge{540.0f + 90.0f, 960.0f};

  EXPECT_TRUE(box.containsWorldPoint(centre));
  EXPECT_TRUE(box.containsWorldPoint(nearEdge));
  EXPECT_FALSE(box.containsWorldPoint({540.0f + 110.0f, 960.0f}));

  // The half width drops from 100 to 50, so the point 90 from the centre is now outside.
  box.transform().setLocalScale(Vec3(0.5f));
  EXPECT_TRUE(box.containsWorldPoint(centre));
  EXPECT_FALSE(box.containsWorldPoint(nearEdge)) << "half the size about the pivot";

  box.transform().setLocalScale(Vec3(0.0f));
  EXPECT_FALSE(box.containsWorldPoint(centre)) << "a popup at scale zero is not there";
}

}  // namespace
}  // namespace engine
