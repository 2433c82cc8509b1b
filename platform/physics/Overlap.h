/*
 * Declares one test for each unordered pair of sphere, capsule and box, plus an entry point for
 * shapes whose type is known at run time.
 */
#pragma once

#include "platform/physics/Shapes.h"

namespace engine {

// Exact overlap tests between world-space shapes. Shapes that only touch overlap.
bool overlaps(const Sphere& a, const Sphere& b);
bool overlaps(const Sphere& sphere, const Capsule& capsule);
bool overlaps(const Sphere& sphere, const OrientedBox& box);
bool overlaps(const Capsule& a, const Capsule& b);
bool overlaps(const Capsule& capsule, const OrientedBox& box);
bool overlaps(const OrientedBox& a, const OrientedBox& b);

// The mirrored forms let the Shape overload visit all nine pairings. Without one, its arguments
// would convert back to Shape and the call would recurse without end.
inline bool overlaps(const Capsule& capsule, const Sphere& sphere) { return overlaps(sphere, capsule); }
inline bool overlaps(const OrientedBox& box, const Sphere& sphere) { return overlaps(sphere, box); }
inline bool overlaps(const OrientedBox& box, const Capsule& capsule) { return overlaps(capsule, box); }

bool overlaps(const Shape& a, const Shape& b);

}  // namespace engine
