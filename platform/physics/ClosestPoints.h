#pragma once

#include "platform/physics/Shapes.h"

namespace engine {

// Closest-point helpers behind the overlap tests and the character controller. Segments run
// from `a` (parameter 0) to `b` (parameter 1) and may be degenerate (a == b).

Vec3 closestOnSegment(Vec3 a, Vec3 b, Vec3 point);

struct SegmentPairClosest {
  Vec3 onFirst{0.0f};
  Vec3 onSecond{0.0f};
};
SegmentPairClosest closestBetweenSegments(Vec3 a1, Vec3 b1, Vec3 a2, Vec3 b2);

// A point in the box's own frame: origin at its centre, axes along its edges.
inline Vec3 toBoxFrame(const OrientedBox& box, Vec3 point) { return glm::transpose(box.axes) * (point - box.center); }

struct SegmentBoxClosest {
  float t = 0.0f;                // where on the segment the approach is closest
  Vec3 onBox{0.0f};              // the nearest point of the solid box, world space
  float distanceSquared = 0.0f;  // 0 when the segment enters the box
};
SegmentBoxClosest closestBetweenSegmentAndBox(Vec3 a, Vec3 b, const OrientedBox& box);

}  // namespace engine
