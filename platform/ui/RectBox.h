#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

// The rectangle a UI element takes inside its parent's rectangle, in canvas units (reference
// pixels on a screen-space canvas).
//
// The object's local position is where the pivot sits relative to the parent rect's pivot; the
// transform's scale and rotation apply as for any object, so a scale tween grows a rect about its
// pivot and a position tween moves it. The anchors are two points of the parent rect in [0, 1]
// (low-left and high-right corners of the anchor area). When they meet, the rect has `size` and its
// pivot sits at the anchor point plus the anchor offset; when they differ, the rect also stretches
// with the parent by the span between them, so anchors (0, 0)-(1, 1) with size 0 fill the parent.
//
// Setters keep the other properties: changing the size, pivot or anchors keeps the anchor offset,
// and children keep theirs when this rect changes size. One rect per object: RectBox or one of its
// kinds (Canvas, Image, RawImage, Text); UI objects without a rect are not laid out.
class RectBox : public Component {
 public:
  Vec2 anchorLow() const { return anchorLow_; }
  Vec2 anchorHigh() const { return anchorHigh_; }
  void setAnchors(Vec2 low, Vec2 high);
  void setAnchor(Vec2 point) { setAnchors(point, point); }
  // In the rect's own [0, 1] space; (0.5, 0.5) is the centre.
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 pivot);
  // Added to the anchor span; the whole size when the anchors meet.
  Vec2 size() const { return size_; }
  void setSize(Vec2 size);
  // The pivot's offset from the anchor point, read from and written to the local position.
  Vec2 anchorOffset() const;
  void setAnchorOffset(Vec2 offset);

  // The rect's size in its own units, before the transform's scale.
  Vec2 rectSize() const { return sizeWithin(parentSize()); }
  // Corners in world space (screen pixels on a screen-space canvas): low-left, high-left,
  // high-right, low-right.
  std::array<Vec3, 4> worldCorners() const;
  // Whether a world point lies on the rect, seen along z. A rect scaled to nothing holds no point.
  bool containsWorldPoint(Vec2 point) const;

 protected:
  virtual Vec2 sizeWithin(Vec2 parentSize) const;
  // After this rect's size or pivot changed from the given ones, moves the children so that each
  // keeps its anchor offset.
  void keepChildrenAnchored(Vec2 oldSize, Vec2 oldPivot);

 private:
  const RectBox* parentBox() const;
  Vec2 parentSize() const;
  Vec2 parentPivot() const;
  Vec2 anchorPoint(Vec2 parentSize, Vec2 parentPivot) const;
  void setLocalXY(Vec2 position);
  template <typename Change>
  void reshape(Change change);

  Vec2 anchorLow_{0.5f};
  Vec2 anchorHigh_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 size_{100.0f};
};

}  // namespace engine
