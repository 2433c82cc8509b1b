#pragma once

#include "platform/physics/Shapes.h"

namespace engine {

// How far a capsule is from another shape and which way it must go to get (further) away.
// `normal` is a unit vector from the other shape toward the capsule; `distance` is the gap
// between the surfaces, negative by the depth of penetration when they overlap.
struct Separation {
  Vec3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0.0f;
};

Separation separation(const Capsule& capsule, const Sphere& sphere);
Separation separation(const Capsule& capsule, const Capsule& other);
Separation separation(const Capsule& capsule, const OrientedBox& box);
Separation separation(const Capsule& capsule, const Shape& shape);

}  // namespace engine
