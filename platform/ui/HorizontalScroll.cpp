/*
 * Shifts the content along world x by a requested distance, limited by comparing the world-space
 * extents of the viewport and content rects.
 */
#include "platform/ui/HorizontalScroll.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectBox.h"

namespace engine {

namespace {

struct Span {
  float low = 0.0f;
  float high = 0.0f;
};

Span spanAlongX(const RectBox& rect) {
  const auto corners = rect.worldCorners();
  // Starts from a real corner, since zeros would stretch the span to x = 0.
  Span span{corners[0].x, corners[0].x};
  for (const Vec3& corner : corners) {
    span.low = std::min(span.low, corner.x);
    span.high = std::max(span.high, corner.x);
  }
  return span;
}

}  // namespace

void HorizontalScroll::scrollBy(float pixels) {
  Transform* content = content_.get();
  const RectBox* viewportRect = object().get<RectBox>();
  const RectBox* contentRect = content ? content->object().get<RectBox>() : nullptr;
  if (!viewportRect || !contentRect) return;
  const Span viewport = spanAlongX(*viewportRect);
  const Span row = spanAlongX(*contentRect);
  // A wide row may move until an end meets the viewport's edge; a narrow one until it touches one.
  const float toLowEdges = viewport.low - row.low;
  const float toHighEdges = viewport.high - row.high;
  // For a viewport from 0 to 100 and a row from 0 to 300 the limits are -200 and 0, so -250
  // becomes -200. A narrow row reverses their order, hence min and max.
  const float shift = std::clamp(pixels, std::min(toLowEdges, toHighEdges), std::max(toLowEdges, toHighEdges));
  if (shift != 0.0f) content->setPosition(content->position() + Vec3(shift, 0.0f, 0.0f));
}

}  // namespace engine
