/*
 * Runs a table of sphere, box and capsule pairs through the overlap test and compares each answer
 * with the expected one. Small builder functions turn sizes and angles into the engine's shapes,
 * so the rows stay readable. Many rows come in pairs, one just touching or overlapping and one
 * just apart, which pins down the boundary from both sides. The single test at the end goes
 * through the table in both argument orders and also checks the bounds of the pairs that overlap.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/physics/Overlap.h"

namespace {

using engine::Shape;
using engine::Vec3;

// Takes full edge lengths and degrees; the engine's box stores half extents and a rotation matrix.
// A size of 2 therefore reaches 1 from the centre, or about 1.414 along x after a 45 degree turn
// about y.
Shape box(Vec3 center, Vec3 size, Vec3 eulerDegrees = Vec3(0.0f)) {
  return engine::OrientedBox{center, glm::mat3_cast(engine::fromEuler(eulerDegrees)), size * 0.5f};
}

// Along `axis` (y unless given) around `center`, caps included in `height`.
Shape capsule(Vec3 center, float radius, float height, Vec3 axis = engine::kUp) {
  // Since height includes the caps, radius 0.5 and height 2 leave a core segment of length 1.
  // Height 1 with radius 1 leaves no core, so that row behaves as a sphere of radius 1.
  return engine::capsuleAround(center, axis, radius, height);
}

Shape sphere(Vec3 center, float radius) { return engine::Sphere{center, radius}; }

// One row of the table. For example, a sphere at (1.3, 1.3, 1.3) is 0.3 * sqrt(3), about 0.52,
// from the box corner (1, 1, 1): radius 0.5 misses it and 0.53 reaches it. The crossed edges meet
// at a centre distance of 2 * sqrt(2), about 2.828, so 2.878 is apart and 2.778 overlaps.
struct Case {
  const char* name;
  Shape a;
  Shape b;
  bool overlapping;
};

// Touching counts as overlapping; distances are chosen to be exact in floats where they touch.
const Case kCases[] = {
    {"spheres touching", sphere({0, 0, 0}, 1), sphere({2, 0, 0}, 1), true},
    {"spheres just apart", sphere({0, 0, 0}, 1), sphere({2.01f, 0, 0}, 1), false},

    {"sphere touching a box face", box({0, 0, 0}, {2, 2, 2}), sphere({1.5f, 0, 0}, 0.5f), true},
    {"sphere just off a box face", box({0, 0, 0}, {2, 2, 2}), sphere({1.51f, 0, 0}, 0.5f), false},
    {"sphere off a box corner, inside its bounds", box({0, 0, 0}, {2, 2, 2}), sphere({1.3f, 1.3f, 1.3f}, 0.5f), false},
    {"sphere reaching a box corner", box({0, 0, 0}, {2, 2, 2}), sphere({1.3f, 1.3f, 1.3f}, 0.53f), true},
    {"sphere reaching the corner of a turned box", box({0, 0, 0}, {2, 2, 2}, {0, 45, 0}), sphere({1.9f, 0, 0}, 0.5f),
     true},
    {"sphere just off the corner of a turned box", box({0, 0, 0}, {2, 2, 2}, {0, 45, 0}), sphere({1.95f, 0, 0}, 0.5f),
     false},

    {"boxes touching faces", box({0, 0, 0}, {2, 2, 2}), box({2, 0, 0}, {2, 2, 2}), true},
    {"boxes just apart", box({0, 0, 0}, {2, 2, 2}), box({2.01f, 0, 0}, {2, 2, 2}), false},
    {"turned box poking a corner in", box({0, 0, 0}, {2, 2, 2}), box({2.36f, 0, 0}, {2, 2, 2}, {0, 45, 0}), true},
    {"turned box with its corner just off", box({0, 0, 0}, {2, 2, 2}), box({2.5f, 0, 0}, {2, 2, 2}, {0, 45, 0}), false},
    // Edges crossing at right angles: no face normal separates these, only the cross of the edges.
    {"crossed edges just apart", box({0, 0, 0}, {2, 2, 2}, {45, 0, 0}), box({0, 2.878f, 0}, {2, 2, 2}, {0, 0, 45}),
     false},
    {"crossed edges overlapping", box({0, 0, 0}, {2, 2, 2}, {45, 0, 0}), box({0, 2.778f, 0}, {2, 2, 2}, {0, 0, 45}),
     true},

    {"capsule standing on a box", box({0, -0.5f, 0}, {2, 1, 2}), capsule({0, 1, 0}, 0.5f, 2), true},
    {"capsule just above a box", box({0, -0.51f, 0}, {2, 1, 2}), capsule({0, 1, 0}, 0.5f, 2), false},
    {"box by the rounded end cap, inside the capsule's bounds", box({0.9f, -0.4f, 0}, {1, 1, 1}),
     capsule({0, 1, 0}, 0.5f, 2), false},
    {"box touching the capsule's side", box({1, 1, 0}, {1, 1, 1}), capsule({0, 1, 0}, 0.5f, 2), true},
    {"capsule reaching the corner of a turned box", box({0, 1, 0}, {2, 2, 2}, {0, 45, 0}),
     capsule({1.9f, 1, 0}, 0.5f, 2), true},
    {"capsule just off the corner of a turned box", box({0, 1, 0}, {2, 2, 2}, {0, 45, 0}),
     capsule({1.95f, 1, 0}, 0.5f, 2), false},
    {"lying capsule crossing a box edge", box({0, 0, 0}, {2, 2, 2}), capsule({0, 1.4f, 1.4f}, 0.5f, 4, {1, 0, 0}),
     false},
    {"lying capsule over a box edge", box({0, 0, 0}, {2, 2, 2}), capsule({0, 1.3f, 1.3f}, 0.5f, 4, {1, 0, 0}), true},

    {"parallel capsules touching", capsule({0, 1, 0}, 0.5f, 2), capsule({1, 1, 0}, 0.5f, 2), true},
    {"parallel capsules just apart", capsule({0, 1, 0}, 0.5f, 2), capsule({1.01f, 1, 0}, 0.5f, 2), false},
    {"crossed capsules overlapping", capsule({0, 0, 0}, 0.5f, 4, {1, 0, 0}), capsule({0, 0.99f, 0}, 0.5f, 4, {0, 0, 1}),
     true},
    {"crossed capsules just apart", capsule({0, 0, 0}, 0.5f, 4, {1, 0, 0}), capsule({0, 1.01f, 0}, 0.5f, 4, {0, 0, 1}),
     false},
    {"stacked capsules end caps just apart", capsule({0, 1, 0}, 0.5f, 2), capsule({0, 3.01f, 0}, 0.5f, 2), false},

    {"sphere touching the top cap", capsule({0, 1, 0}, 0.5f, 2), sphere({0, 2.5f, 0}, 0.5f), true},
    {"sphere beside the top cap, inside the capsule's bounds", capsule({0, 1, 0}, 0.5f, 2),
     sphere({0.6f, 2.4f, 0}, 0.5f), false},
    {"sphere touching the capsule's side", capsule({0, 1, 0}, 0.5f, 2), sphere({1, 1, 0}, 0.5f), true},
    {"capsule shorter than its width is a sphere", capsule({0, 0, 0}, 1, 1), sphere({0, 1.6f, 0}, 0.5f), false},
};

TEST(Overlap, TableOfShapePairsInBothOrders) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine::overlaps(c.a, c.b), c.overlapping);
    // Swapping the arguments must not change the answer, and it also covers the mixed pairs with
    // their shape types reversed.
    EXPECT_EQ(engine::overlaps(c.b, c.a), c.overlapping);
    // The bounds must never rule out a real overlap, or the broadphase would miss it.
    if (c.overlapping) {
      // The check goes one way because bounds may overlap while the shapes do not, as for a sphere
      // near a box corner.
      EXPECT_TRUE(engine::overlaps(engine::boundsOf(c.a), engine::boundsOf(c.b)));
    }
  }
}

}  // namespace
