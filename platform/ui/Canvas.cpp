#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/UiRegistry.h"

namespace engine {

float Canvas::scaleFor(Vec2 area) { return std::min(area.x / kReferenceResolution.x, area.y / kLeastHeight); }

void Canvas::keepToSafeArea(float reservedBottom) {
  safeArea_ = true;
  reservedBottom_ = std::max(reservedBottom, 0.0f);
  fitScreen();
}

Canvas::Area Canvas::area() const {
  const Vec2 screen = engine().input().screenSize();
  if (!safeArea_) return {Vec2(0.0f), screen};
  const ScreenInsets insets = engine().input().safeInsets();
  const float reserved = reservedBottom_ * scaleFor(screen);
  const Vec2 low{insets.left, insets.bottom + reserved};
  const Vec2 high{screen.x - insets.right, screen.y - insets.top};
  return {low, glm::max(high - low, Vec2(1.0f))};
}

Vec2 Canvas::sizeWithin(Vec2 /*parentSize*/) const {
  if (space_ == CanvasSpace::World) return size();
  if (fitted_) return fittedSize_;
  const Vec2 size = area().size;
  return size / scaleFor(size);
}

void Canvas::fitScreen() {
  if (space_ == CanvasSpace::World) return;
  const Vec2 screen = engine().input().screenSize();
  if (!(screen.x > 0.0f && screen.y > 0.0f)) return;  // a minimised window keeps the last layout
  const Vec2 oldSize = rectSize();
  const Area fit = area();
  scale_ = scaleFor(fit.size);
  fittedSize_ = fit.size / scale_;
  fitted_ = true;
  Transform& placement = transform();
  placement.setRotation(Quat(1.0f, 0.0f, 0.0f, 0.0f));
  placement.setLocalScale(Vec3(scale_));
  placement.setPosition(Vec3(fit.low + fit.size * pivot(), 0.0f));
  keepChildrenAnchored(oldSize, pivot());
}

void Canvas::onEnable() {
  fitScreen();
  engine().services().get<UiRegistry>().add(*this);
}

void Canvas::onDisable() { engine().services().get<UiRegistry>().remove(*this); }

}  // namespace engine
