/*
 * Lays out a rectangle from its anchors, pivot and size relative to the parent's rectangle. The
 * anchor offset is not stored but worked out from the transform's local position, so it shifts
 * whenever one of its inputs changes. The setters for anchors, pivot and size therefore go through
 * reshape, and keepChildrenAnchored carries the effect down the tree.
 */
#include "platform/ui/RectBox.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace engine {

template <typename Change>
void RectBox::reshape(Change change) {
  // These must be read before the change, since afterwards the same local position would give a
  // different offset.
  const Vec2 offset = anchorOffset();
  const Vec2 oldSize = rectSize();
  const Vec2 oldPivot = pivot_;
  change();
  setAnchorOffset(offset);
  keepChildrenAnchored(oldSize, oldPivot);
}

void RectBox::setAnchors(Vec2 low, Vec2 high) {
  reshape([&] {
    anchorLow_ = low;
    anchorHigh_ = high;
  });
}

void RectBox::setPivot(Vec2 pivot) {
  reshape([&] { pivot_ = pivot; });
}

void RectBox::setSize(Vec2 size) {
  reshape([&] { size_ = size; });
}

Vec2 RectBox::anchorOffset() const {
  return Vec2(transform().localPosition()) - anchorPoint(parentSize(), parentPivot());
}

void RectBox::setAnchorOffset(Vec2 offset) { setLocalXY(anchorPoint(parentSize(), parentPivot()) + offset); }

// Anchors 0 and 1 in a parent 400 wide with size -20 give 380; equal anchors leave just the size.
Vec2 RectBox::sizeWithin(Vec2 parentSize) const { return (anchorHigh_ - anchorLow_) * parentSize + size_; }

std::array<Vec3, 4> RectBox::worldCorners() const {
  const Vec2 size = rectSize();
  const Vec2 low = -pivot_ * size;
  const Vec2 high = low + size;
  const Transform& placement = transform();
  return {placement.transformPoint(Vec3(low.x, low.y, 0.0f)), placement.transformPoint(Vec3(low.x, high.y, 0.0f)),
          placement.transformPoint(Vec3(high.x, high.y, 0.0f)), placement.transformPoint(Vec3(high.x, low.y, 0.0f))};
}

bool RectBox::containsWorldPoint(Vec2 point) const {
  constexpr float kNoScale = 1e-6f;
  const Vec3 scale = transform().lossyScale();
  // Comes before the inverse transform, which a scale of zero does not have.
  if (std::abs(scale.x) < kNoScale || std::abs(scale.y) < kNoScale) return false;
  const Vec2 local = Vec2(transform().inverseTransformPoint(Vec3(point, 0.0f)));
  const Vec2 size = rectSize();
  const Vec2 low = -pivot_ * size;
  return local.x >= low.x && local.x <= low.x + size.x && local.y >= low.y && local.y <= low.y + size.y;
}

void RectBox::keepChildrenAnchored(Vec2 oldSize, Vec2 oldPivot) {
  const Vec2 newSize = rectSize();
  // Ends the recursion at rects that did not change, such as children that do not stretch.
  if (newSize == oldSize && pivot_ == oldPivot) return;
  for (Transform* child : transform().children()) {
    auto* box = child->object().get<RectBox>();
    if (!box) continue;
    const Vec2 offset = Vec2(child->localPosition()) - box->anchorPoint(oldSize, oldPivot);
    // A stretching child changes size with its parent, so its old size is passed down for its own
    // children to be moved in turn.
    const Vec2 childOldSize = box->sizeWithin(oldSize);
    box->setLocalXY(box->anchorPoint(newSize, pivot_) + offset);
    box->keepChildrenAnchored(childOldSize, box->pivot_);
  }
}

const RectBox* RectBox::parentBox() const {
  const Transform* parent = transform().parent();
  return parent ? parent->object().get<RectBox>() : nullptr;
}

Vec2 RectBox::parentSize() const {
  const RectBox* parent = parentBox();
  // With no parent rect the anchor point is zero, and the offset equals the local position.
  return parent ? parent->rectSize() : Vec2(0.0f);
}

Vec2 RectBox::parentPivot() const {
  const RectBox* parent = parentBox();
  return parent ? parent->pivot_ : Vec2(0.0f);
}

Vec2 RectBox::anchorPoint(Vec2 parentSize, Vec2 parentPivot) const {
  // The pivot picks a point within the anchor span. Both anchors at 1, a parent pivot of 0.5 and a
  // width of 400 give (1 - 0.5) * 400 = 200.
  const Vec2 anchor = anchorLow_ + (anchorHigh_ - anchorLow_) * pivot_;
  return (anchor - parentPivot) * parentSize;
}

void RectBox::setLocalXY(Vec2 position) { transform().setLocalPosition(Vec3(position, transform().localPosition().z)); }

}  // namespace engine
