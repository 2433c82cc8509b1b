/*
 * Fits a screen canvas to the pixels it may cover. fitScreen turns that area into a scale, a size
 * and a position, and sizeWithin answers from the stored size afterwards. A world canvas skips the
 * fit and keeps its own size.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/LayoutScale.h"
#include "platform/ui/UiRegistry.h"

namespace engine {

void Canvas::keepToSafeArea(float reservedBottom) {
  safeArea_ = true;
  reservedBottom_ = std::max(reservedBottom, 0.0f);
  fitScreen();
}

Canvas::Area Canvas::area() const {
  const Vec2 pixels = screen().size();
  if (!safeArea_) return {Vec2(0.0f), pixels};
  const ScreenInsets insets = screen().safeInsets();
  // The reserved strip is in layout units: 50 units at a scale of 2 take 100 pixels.
  const float reserved = reservedBottom_ * layoutScaleFor(pixels);
  const Vec2 low{insets.left, insets.bottom + reserved};
  const Vec2 high{pixels.x - insets.right, pixels.y - insets.top};
  return {low, glm::max(high - low, Vec2(1.0f))};
}

Vec2 Canvas::sizeWithin(Vec2 /*parentSize*/) const {
  if (space_ == CanvasSpace::World) return size();
  if (fitted_) return fittedSize_;
  const Vec2 size = area().size;
  return size / layoutScaleFor(size);
}

void Canvas::fitScreen() {
  if (space_ == CanvasSpace::World) return;
  const Vec2 pixels = screen().size();
  if (!(pixels.x > 0.0f && pixels.y > 0.0f)) return;  // a minimised window keeps the last layout
  // Read before the fitted size changes, since the children are re-anchored from it.
  const Vec2 oldSize = rectSize();
  const Area fit = area();
  scale_ = layoutScaleFor(fit.size);
  fittedSize_ = fit.size / scale_;
  fitted_ = true;
  Transform& placement = transform();
  placement.setRotation(Quat(1.0f, 0.0f, 0.0f, 0.0f));
  placement.setLocalScale(Vec3(scale_));
  // With low (0, 100), size (1000, 1800) and a pivot of (0.5, 0.5), this gives (500, 1000).
  placement.setPosition(Vec3(fit.low + fit.size * pivot(), 0.0f));
  keepChildrenAnchored(oldSize, pivot());
}

void Canvas::onEnable() {
  fitScreen();
  services().get<UiRegistry>().add(*this);
}

void Canvas::onDisable() { services().get<UiRegistry>().remove(*this); }

}  // namespace engine
