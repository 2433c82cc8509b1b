#pragma once

#include "platform/core/Math.h"
#include "platform/ui/RectBox.h"

namespace engine {

enum class CanvasSpace {
  // Drawn over the 3D view; world space on it is screen pixels (origin bottom-left, y up).
  Screen,
  // A rect in the scene (labels over machines): its transform places and scales it.
  World,
};

// The root rect of a UI tree. A screen-space canvas lays its content out in canvas units and scales
// them to the screen so that at least the reference width and kLeastLayoutHeight (platform/render/LayoutScale.h) fit
// its area: a phone of the reference shape shows the reference layout at any size, a taller one shows more height, a
// wider one more width. It places itself so that world positions of its content are screen
// pixels, which keep it a root object or under parents without offset, rotation or scale. A
// world-space canvas is `size` canvas units wide and high, scaled by its transform like any object.
//
// A canvas that keeps to the safe area takes as its area the screen less the platform's safe
// insets and less a strip along the bottom (an advert banner's), in units of a canvas that fills
// the whole screen; any other takes the whole screen.
//
// Canvases are drawn and hit-tested by sort order, higher on top, then later created on top;
// within a canvas later siblings and children lie on top.
class Canvas : public RectBox {
 public:
  explicit Canvas(CanvasSpace space = CanvasSpace::Screen) : space_(space) {}

  CanvasSpace space() const { return space_; }
  // Screen pixels per canvas unit; 1 for a world-space canvas.
  float scaleFactor() const { return scale_; }
  // Keeps the content out of the screen's insets and off `reservedBottom` canvas units (of a
  // whole-screen canvas) along the bottom.
  void keepToSafeArea(float reservedBottom);
  int sortOrder() const { return sortOrder_; }
  void setSortOrder(int order) { sortOrder_ = order; }

  // Reads the screen size and places, scales and resizes a screen-space canvas, keeping the
  // anchor offsets of its content. Runs on enable and whenever the pointer router sees the
  // screen size change.
  void fitScreen();

  void onCreate() override { fitScreen(); }
  void onEnable() override;
  void onDisable() override;

 protected:
  Vec2 sizeWithin(Vec2 parentSize) const override;

 private:
  // The screen pixels the content lays out in: low-left corner and size.
  struct Area {
    Vec2 low{0.0f};
    Vec2 size{0.0f};
  };
  Area area() const;

  CanvasSpace space_;
  int sortOrder_ = 0;
  bool safeArea_ = false;
  float reservedBottom_ = 0.0f;
  float scale_ = 1.0f;
  // The size at the last fit; before the first one, the size the screen gives.
  bool fitted_ = false;
  Vec2 fittedSize_{0.0f};
};

}  // namespace engine
