#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/UiRegistry.h"

namespace engine {

float Canvas::scaleFor(Vec2 screen) {
  return std::sqrt((screen.x / kReferenceResolution.x) * (screen.y / kReferenceResolution.y));
}

Vec2 Canvas::sizeWithin(Vec2 /*parentSize*/) const {
  if (space_ == CanvasSpace::World) return size();
  if (fitted_) return fittedSize_;
  const Vec2 screen = engine().input().screenSize();
  return screen / scaleFor(screen);
}

void Canvas::fitScreen() {
  if (space_ == CanvasSpace::World) return;
  const Vec2 screen = engine().input().screenSize();
  if (!(screen.x > 0.0f && screen.y > 0.0f)) return;  // a minimised window keeps the last layout
  const Vec2 oldSize = rectSize();
  scale_ = scaleFor(screen);
  fittedSize_ = screen / scale_;
  fitted_ = true;
  Transform& placement = transform();
  placement.setRotation(Quat(1.0f, 0.0f, 0.0f, 0.0f));
  placement.setLocalScale(Vec3(scale_));
  placement.setPosition(Vec3(screen * pivot(), 0.0f));
  keepChildrenAnchored(oldSize, pivot());
}

void Canvas::onEnable() {
  fitScreen();
  engine().services().get<UiRegistry>().add(*this);
}

void Canvas::onDisable() { engine().services().get<UiRegistry>().remove(*this); }

}  // namespace engine
