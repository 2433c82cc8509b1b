/*
 * Builds triangle geometry from mesh descriptions and checks it by measurement instead of against
 * stored vertices. A table of shapes with their exact volumes drives the parameterised tests for
 * bounds, triangle area, normals, uvs, closed surfaces and volume. These share a few helpers:
 * windingNormal for facing and area, weldedIds for joining vertices that coincide, and
 * signedVolume for the enclosed space. Separate tests cover what is special to the plane, the
 * faceted bead, the segment count and the coarser Far detail.
 */
#include "platform/render/MeshGeometry.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Serves both as the tolerance of comparisons and as the cell size when positions or normals are
// rounded to integers so that they can be compared exactly.
constexpr float kEpsilon = 1e-4f;

struct ShapeCase {
  std::string name;
  MeshHandle mesh;
  // An open surface such as the plane has edges with a single triangle and encloses nothing, so it
  // is left out of the edge and volume test.
  bool closed = true;
  // The exact solid's volume and the share the triangles may miss it by.
  std::optional<float> volume;
  float volumeTolerance = 0.0f;
};

// GoogleTest finds this by argument-dependent lookup and prints the name of a failing case in
// place of its raw bytes.
void PrintTo(const ShapeCase& shape, std::ostream* out) { *out << shape.name; }

float sphereVolume(float radius) { return 4.0f / 3.0f * kPi * radius * radius * radius; }

// Adds up the pieces of a box rounded by r: the core, a slab of thickness r on each of the six
// faces, the edges and the corners. The twelve quarter-cylinder edges make one full cylinder per
// axis, and the eight corners make one sphere. For size (2, 1, 3) and r = 0.25 the core is (1.5,
// 0.5, 2.5) and the sum is 1.875 + 2.875 + 0.884 + 0.065, about 5.70.
float roundedBoxVolume(Vec3 size, float r) {
  const Vec3 core = size - 2.0f * r;
  return core.x * core.y * core.z + 2.0f * r * (core.x * core.y + core.y * core.z + core.z * core.x) +
         kPi * r * r * (core.x + core.y + core.z) + sphereVolume(r);
}

// Volumes come from the formulas of the smooth solids, so the flat-sided box gets a tiny tolerance
// and the round shapes up to 3 percent, as flat triangles only approximate a curve. A capsule's
// height includes its caps: radius 0.5 and height 2 leave a shaft of 1, and height 1 leaves none.
// The sphere asked for a billion segments has to be capped to be buildable at all.
std::vector<ShapeCase> shapeCases() {
  return {
      {"Box", Mesh::box({2.0f, 1.0f, 3.0f}), true, 6.0f, 1e-5f},
      {"RoundedBox", Mesh::roundedBox({2.0f, 1.0f, 3.0f}, 0.25f), true, roundedBoxVolume({2, 1, 3}, 0.25f), 0.01f},
      {"RoundedBoxAllRound", Mesh::roundedBox(Vec3(1.0f), 0.5f), true, sphereVolume(0.5f), 0.03f},
      {"Cylinder", Mesh::cylinder(0.5f, 2.0f), true, kPi * 0.25f * 2.0f, 0.03f},
      {"Sphere", Mesh::sphere(1.0f), true, sphereVolume(1.0f), 0.03f},
      {"SphereOverCap", Mesh::sphere(1.0f, 1'000'000'000), true, sphereVolume(1.0f), 0.001f},
      {"Capsule", Mesh::capsule(0.5f, 2.0f), true, kPi * 0.25f * 1.0f + sphereVolume(0.5f), 0.03f},
      {"CapsuleWithoutShaft", Mesh::capsule(0.5f, 1.0f), true, sphereVolume(0.5f), 0.03f},
      {"Torus", Mesh::torus(1.0f, 0.25f), true, 2.0f * kPi * kPi * 1.0f * 0.25f * 0.25f, 0.03f},
      {"Plane", Mesh::plane(2.0f, 3.0f), false, std::nullopt, 0.0f},
      {"FacetedBead", Mesh::facetedBead(0.5f, 0.6f, 0.15f), true, std::nullopt, 0.0f},
      {"FacetedBeadWithoutHole", Mesh::facetedBead(0.5f, 0.6f, 0.0f), true, std::nullopt, 0.0f},
  };
}

std::vector<ShapeCase> closedShapeCases() {
  std::vector<ShapeCase> closed;
  for (ShapeCase& shape : shapeCases()) {
    // Moving is fine here because the table is a temporary that belongs to this loop and is gone
    // after it.
    if (shape.closed) closed.push_back(std::move(shape));
  }
  return closed;
}

// Outward for a counter-clockwise triangle seen from outside in the left-handed frame; length is twice its area.
Vec3 windingNormal(const MeshGeometry& geometry, std::size_t triangle) {
  const Vec3 a = geometry.vertices[geometry.indices[3 * triangle]].position;
  const Vec3 b = geometry.vertices[geometry.indices[3 * triangle + 1]].position;
  const Vec3 c = geometry.vertices[geometry.indices[3 * triangle + 2]].position;
  // The operands are in the order c, b, which flips the sign of the usual (b - a) x (c - a).
  return glm::cross(c - a, b - a);
}

// Per vertex, an id shared by every vertex at the same place: seams repeat vertices for their uv.
std::vector<int> weldedIds(const MeshGeometry& geometry) {
  std::map<std::array<long, 3>, int> idAt;
  std::vector<int> ids;
  for (const Vertex& vertex : geometry.vertices) {
    // Rounding to whole cells makes nearly equal positions one key: 0.5 and 0.50004 both become
    // 5000. Comparing the floats directly would split vertices that differ by rounding error.
    const std::array<long, 3> cell{std::lround(vertex.position.x / kEpsilon), std::lround(vertex.position.y / kEpsilon),
                                   std::lround(vertex.position.z / kEpsilon)};
    // The map's size serves as the next free id and is read before the insertion. For a cell
    // already known, emplace inserts nothing and returns the entry with its first id.
    ids.push_back(idAt.emplace(cell, static_cast<int>(idAt.size())).first->second);
  }
  return ids;
}

// Sums the signed tetrahedra between the origin and each triangle. Parts outside the solid cancel
// out when the surface is closed, so the result is its volume, positive when the triangles wind
// outward. It means nothing for an open surface.
float signedVolume(const MeshGeometry& geometry) {
  double volume = 0.0;
  for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
    const Vec3 a = geometry.vertices[geometry.indices[i]].position;
    const Vec3 b = geometry.vertices[geometry.indices[i + 1]].position;
    const Vec3 c = geometry.vertices[geometry.indices[i + 2]].position;
    // Crosses c with b, the same order as windingNormal, so that both agree on which side is
    // outward.
    volume += glm::dot(a, glm::cross(c, b)) / 6.0;
  }
  return static_cast<float>(volume);
}

class MeshGeometryShapes : public testing::TestWithParam<ShapeCase> {
 protected:
  const Mesh& mesh() const { return *GetParam().mesh; }
  // GoogleTest sets the parameter before it constructs the fixture, which is why a member
  // initialiser may read it. Each test gets freshly built geometry.
  MeshGeometry geometry_ = buildGeometry(*GetParam().mesh);
};

TEST_P(MeshGeometryShapes, SpansTheMeshMeasuresAboutTheOrigin) {
  ASSERT_FALSE(geometry_.vertices.empty());
  // The bounds start inside out, so the first vertex replaces both.
  Vec3 low(1e9f), high(-1e9f);
  for (const Vertex& vertex : geometry_.vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(low[axis], -mesh().size[axis] / 2, 1e-5f) << "axis " << axis;
    EXPECT_NEAR(high[axis], mesh().size[axis] / 2, 1e-5f) << "axis " << axis;
  }
}

TEST_P(MeshGeometryShapes, IndexesWholeTrianglesOfRealArea) {
  ASSERT_FALSE(geometry_.indices.empty());
  ASSERT_EQ(geometry_.indices.size() % 3, 0u);
  for (std::uint32_t index : geometry_.indices) ASSERT_LT(index, geometry_.vertices.size());
  for (std::size_t t = 0; t < geometry_.indices.size() / 3; ++t) {
    // The length is twice the area, so a triangle with two corners in one place fails here. Such a
    // triangle would also have no usable direction for the winding checks.
    ASSERT_GT(glm::length(windingNormal(geometry_, t)), 1e-7f) << "triangle " << t;
  }
}

TEST_P(MeshGeometryShapes, NormalsAreUnitAndAgreeWithTheWindingAndUvsStayInRange) {
  for (const Vertex& vertex : geometry_.vertices) {
    ASSERT_NEAR(glm::length(vertex.normal), 1.0f, 1e-5f);
    ASSERT_GE(vertex.uv.x, 0.0f);
    ASSERT_LE(vertex.uv.x, 1.0f);
    ASSERT_GE(vertex.uv.y, 0.0f);
    ASSERT_LE(vertex.uv.y, 1.0f);
  }
  for (std::size_t t = 0; t < geometry_.indices.size() / 3; ++t) {
    const Vec3 outward = windingNormal(geometry_, t);
    for (int corner = 0; corner < 3; ++corner) {
      // A positive dot product means less than 90 degrees between the corner's normal and the
      // face. Smooth normals may lean away from the face but must not point behind it.
      ASSERT_GT(glm::dot(outward, geometry_.vertices[geometry_.indices[3 * t + corner]].normal), 0.0f)
          << "triangle " << t << " corner " << corner;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, MeshGeometryShapes, testing::ValuesIn(shapeCases()),
                         [](const auto& info) { return info.param.name; });

using MeshGeometryClosedShapes = MeshGeometryShapes;

// The alias gives this test a suite name of its own, so it is instantiated with the closed shapes
// alone. Edges are compared by welded ids, because a seam has two vertices in one place and would
// look open by raw index. In a closed, consistently wound surface the two triangles at an edge run
// along it in opposite directions.
TEST_P(MeshGeometryClosedShapes, EveryEdgeMeetsOneOppositeEdgeAndTheVolumeIsOutward) {
  const std::vector<int> ids = weldedIds(geometry_);
  std::map<std::pair<int, int>, int> directedEdges;
  for (std::size_t i = 0; i < geometry_.indices.size(); i += 3) {
    for (int k = 0; k < 3; ++k) {
      // The modulo closes the triangle: corners 0, 1, 2 give the edges 0-1, 1-2 and 2-0.
      ++directedEdges[{ids[geometry_.indices[i + k]], ids[geometry_.indices[i + (k + 1) % 3]]}];
    }
  }
  for (const auto& [edge, count] : directedEdges) {
    ASSERT_EQ(count, 1) << "edge " << edge.first << "-" << edge.second << " runs the same way twice";
    // Uses find because operator[] would add the missing edge to the map that is being walked.
    const auto opposite = directedEdges.find({edge.second, edge.first});
    ASSERT_NE(opposite, directedEdges.end()) << "edge " << edge.first << "-" << edge.second << " is open";
  }

  const float volume = signedVolume(geometry_);
  // A surface that is closed but wound inward passes the edge checks and shows up here as a
  // negative volume.
  EXPECT_GT(volume, 0.0f);
  if (const std::optional<float> exact = GetParam().volume) {
    EXPECT_NEAR(volume, *exact, *exact * GetParam().volumeTolerance);
  }
}

INSTANTIATE_TEST_SUITE_P(ClosedKinds, MeshGeometryClosedShapes, testing::ValuesIn(closedShapeCases()),
                         [](const auto& info) { return info.param.name; });

TEST(MeshGeometryTest, PlaneFacesUpAndCoversItsArea) {
  const MeshGeometry plane = buildGeometry(*Mesh::plane(2.0f, 3.0f));
  for (const Vertex& vertex : plane.vertices) EXPECT_EQ(vertex.normal, kUp);
  float area = 0.0f;
  for (std::size_t t = 0; t < plane.indices.size() / 3; ++t) {
    const Vec3 outward = windingNormal(plane, t);
    EXPECT_GT(outward.y, 0.0f);
    // Half the length of the winding normal is the triangle's area; together the triangles must
    // make 2 * 3 = 6.
    area += glm::length(outward) / 2;
  }
  EXPECT_NEAR(area, 6.0f, 1e-5f);
}

TEST(MeshGeometryTest, FacetedBeadHasAHoleAndFlatFacets) {
  constexpr float kRadius = 0.5f, kHole = 0.15f;
  constexpr int kFacets = 8;
  const MeshGeometry bead = buildGeometry(*Mesh::facetedBead(kRadius, 0.6f, kHole, kFacets));
  auto fromAxis = [](Vec3 p) { return std::hypot(p.x, p.z); };

  // A vertex nearer to the axis than the hole's radius would mean a cap reaching into the hole.
  for (const Vertex& vertex : bead.vertices) ASSERT_GT(fromAxis(vertex.position), kHole - kEpsilon);
  std::set<std::array<long, 3>> sideNormals;
  for (std::size_t t = 0; t < bead.indices.size() / 3; ++t) {
    std::array<const Vertex*, 3> corners{};
    for (int k = 0; k < 3; ++k) corners[k] = &bead.vertices[bead.indices[3 * t + k]];
    // No triangle lies across the y axis.
    const auto side = [&](int i, int j) {
      const Vec3 a = corners[i]->position, b = corners[j]->position;
      return a.x * b.z - a.z * b.x;
    };
    // Each value is the cross product of two corners seen along the y axis. Three of the same sign
    // mean that the axis passes through the inside of the triangle, which would close the hole
    // even with its corners outside.
    const float s0 = side(0, 1), s1 = side(1, 2), s2 = side(2, 0);
    ASSERT_FALSE((s0 > 0 && s1 > 0 && s2 > 0) || (s0 < 0 && s1 < 0 && s2 < 0)) << "triangle " << t;

    // Off the bore, all three corners carry the facet's own normal.
    const bool onBore = fromAxis(corners[0]->position) < kHole + kEpsilon &&
                        fromAxis(corners[1]->position) < kHole + kEpsilon &&
                        fromAxis(corners[2]->position) < kHole + kEpsilon;
    if (onBore) continue;
    const Vec3 facet = glm::normalize(windingNormal(bead, t));
    for (const Vertex* corner : corners) {
      ASSERT_NEAR(glm::distance(corner->normal, facet), 0.0f, kEpsilon) << "triangle " << t;
    }
    // A level normal marks one of the upright sides. Rounding it to cells lets the triangles of
    // one flat side count once, so the set's size is the number of sides.
    if (std::abs(facet.y) < kEpsilon) {
      sideNormals.insert({std::lround(facet.x / kEpsilon), 0, std::lround(facet.z / kEpsilon)});
    }
  }
  EXPECT_EQ(sideNormals.size(), static_cast<std::size_t>(kFacets));
}

// Requested segments and the number of corners they give the rim of a cylinder.
class MeshGeometrySegments : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(MeshGeometrySegments, AreHonouredWithinBounds) {
  // Works on a copy, so the segment count can be set directly and buildGeometry itself has to deal
  // with values out of range.
  Mesh cylinder = *Mesh::cylinder(1.0f, 2.0f);
  cylinder.segments = GetParam().first;
  const MeshGeometry geometry = buildGeometry(cylinder);
  std::set<std::pair<long, long>> rim;
  for (const Vertex& vertex : geometry.vertices) {
    const Vec3 p = vertex.position;
    // A height of 2 about the origin puts the top rim at y = 1. The set drops the repeats that the
    // side, the cap and the uv seam have at one place.
    if (std::abs(p.y - 1.0f) < kEpsilon && std::abs(std::hypot(p.x, p.z) - 1.0f) < kEpsilon) {
      rim.insert({std::lround(p.x / kEpsilon), std::lround(p.z / kEpsilon)});
    }
  }
  EXPECT_EQ(rim.size(), static_cast<std::size_t>(GetParam().second));
}

// Zero asks for the default, while negative and too small counts are raised to the minimum and
// huge ones cut to the maximum.
INSTANTIATE_TEST_SUITE_P(Counts, MeshGeometrySegments,
                         testing::Values(std::pair{7, 7}, std::pair{0, kDefaultMeshSegments},
                                         std::pair{-5, kMinMeshSegments}, std::pair{1, kMinMeshSegments},
                                         std::pair{1'000'000'000, kMaxMeshSegments}));

TEST(MeshGeometryDetail, FarCutsHaveFewerTrianglesWithinTheSameBoundsAndASphereHoldsEveryVertex) {
  const MeshHandle meshes[] = {Mesh::sphere(0.5f), Mesh::capsule(0.3f, 1.2f), Mesh::roundedBox({1, 0.5f, 1}, 0.2f),
                               Mesh::torus(0.3f, 0.05f), Mesh::facetedBead(0.5f, 0.9f, 0.15f, 8)};
  for (const MeshHandle& mesh : meshes) {
    SCOPED_TRACE(meshKindName(mesh->kind));
    const MeshGeometry full = buildGeometry(*mesh);
    const MeshGeometry far = buildGeometry(*mesh, MeshDetail::Far);
    EXPECT_LT(far.indices.size(), full.indices.size());
    for (const MeshGeometry* geometry : {&full, &far}) {
      // The centre is in xyz and the radius in w. The small allowance below covers rounding for
      // vertices that lie on the sphere itself.
      const Vec4 sphere = boundingSphere(*geometry);
      EXPECT_GT(sphere.w, 0.0f);
      for (const Vertex& vertex : geometry->vertices) {
        EXPECT_LE(glm::length(vertex.position - Vec3(sphere)), sphere.w + 1e-5f);
      }
    }
  }
  // Geometry without vertices gives a zero sphere, not one made from bounds that were never
  // filled.
  EXPECT_EQ(boundingSphere(MeshGeometry{}), Vec4(0.0f));
}

}  // namespace
}  // namespace engine
