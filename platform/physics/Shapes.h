#pragma once

#include <variant>

#include "platform/core/Math.h"

namespace engine {

// Collision volumes in world space, world units. A capsule is the set of points within `radius`
// of the segment from `a` to `b` (the centres of its two caps); a box is oriented by the columns
// of `axes` (unit vectors) and extends `halfExtents` along each.
struct Aabb {
  Vec3 min{0.0f};
  Vec3 max{0.0f};
};

struct Sphere {
  Vec3 center{0.0f};
  float radius = 0.0f;
};

struct Capsule {
  Vec3 a{0.0f};
  Vec3 b{0.0f};
  float radius = 0.0f;
};

struct OrientedBox {
  Vec3 center{0.0f};
  glm::mat3 axes{1.0f};
  Vec3 halfExtents{0.0f};
};

using Shape = std::variant<OrientedBox, Capsule, Sphere>;

// A capsule of total `height` (caps included) standing along `unitAxis` around `center`; a height
// under twice the radius gives a sphere.
Capsule capsuleAround(Vec3 center, Vec3 unitAxis, float radius, float height);

Aabb boundsOf(const Sphere& sphere);
Aabb boundsOf(const Capsule& capsule);
Aabb boundsOf(const OrientedBox& box);
Aabb boundsOf(const Shape& shape);

// Touching boxes count as overlapping.
inline bool overlaps(const Aabb& a, const Aabb& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
         b.min.z <= a.max.z;
}

inline Aabb inflated(const Aabb& box, float margin) { return {box.min - Vec3(margin), box.max + Vec3(margin)}; }

inline Aabb merged(const Aabb& a, const Aabb& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

}  // namespace engine
