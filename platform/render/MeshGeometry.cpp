#include "platform/render/MeshGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

namespace {

// Each bevel of a faceted bead takes this share of its height; its flat top reaches this far from
// the hole toward the rim.
constexpr float kBeadBevelShare = 0.25f;
constexpr float kBeadTopReach = 0.6f;

int clampedSegments(int requested) {
  return requested == 0 ? kDefaultMeshSegments : std::clamp(requested, kMinMeshSegments, kMaxMeshSegments);
}

// (sin, cos) of step / steps of a turn, exact on the axes so that seams, poles and extremes reached
// along different paths land on the same bits.
Vec2 turn(int step, int steps) {
  const int wrapped = step % steps;
  if (4 * wrapped % steps == 0) {
    constexpr std::array<Vec2, 4> kQuarters{Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0)};
    return kQuarters[4 * wrapped / steps];
  }
  const double angle = 2.0 * std::numbers::pi * wrapped / steps;
  return {static_cast<float>(std::sin(angle)), static_cast<float>(std::cos(angle))};
}

// The point `radius` from the y axis at height `y`, turned step / steps of the way round (+z toward +x).
Vec3 aroundY(Vec2 radiusAndY, int step, int steps) {
  const Vec2 sinCos = turn(step, steps);
  return {radiusAndY.x * sinCos.x, radiusAndY.y, radiusAndY.x * sinCos.y};
}

std::uint32_t addVertex(MeshGeometry& geometry, Vec3 position, Vec3 normal, Vec2 uv) {
  geometry.vertices.push_back({position, normal, uv});
  return static_cast<std::uint32_t>(geometry.vertices.size() - 1);
}

// Triangles that collapse to a line (at poles, on bands of no length) are left out.
void addTriangle(MeshGeometry& geometry, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3& pa = geometry.vertices[a].position;
  const Vec3& pb = geometry.vertices[b].position;
  const Vec3& pc = geometry.vertices[c].position;
  if (pa == pb || pb == pc || pc == pa) return;
  geometry.indices.insert(geometry.indices.end(), {a, b, c});
}

// a -> b is one edge and c -> d the opposite one, c beside a; a, b, d run counter-clockwise from outside.
void addQuad(MeshGeometry& geometry, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  addTriangle(geometry, a, b, d);
  addTriangle(geometry, a, d, c);
}

// A cross-section in the half-plane (distance from the y axis, y), run clockwise round the solid
// (down its outside, up a hole) so that the turned surface faces out.
struct Profile {
  std::vector<Vec2> points;
  std::vector<Vec2> normals;

  void add(Vec2 point, Vec2 normal) {
    points.push_back(point);
    normals.push_back(normal);
  }
  // From step `first` to `last` of `steps` a turn, starting straight up and turning outward.
  void addArc(Vec2 centre, float radius, int first, int last, int steps) {
    for (int step = first; step <= last; ++step) {
      const Vec2 direction = turn(step, steps);
      add(centre + radius * direction, direction);
    }
  }
};

// v by length along a profile, 1 at its first point and 0 at its last.
std::vector<float> vAlong(const std::vector<Vec2>& points) {
  std::vector<float> v(points.size(), 0.0f);
  float total = 0.0f;
  for (std::size_t i = 1; i < points.size(); ++i) {
    total += glm::distance(points[i - 1], points[i]);
    v[i] = total;
  }
  for (float& value : v) value = total > 0.0f ? 1.0f - value / total : 0.0f;
  return v;
}

// Smooth normals: each ring shares its vertices between neighbouring segments.
void addSmoothRevolution(MeshGeometry& geometry, const Profile& profile, int segments) {
  const std::vector<float> v = vAlong(profile.points);
  const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
  const auto columns = static_cast<std::uint32_t>(segments + 1);
  for (std::size_t ring = 0; ring < profile.points.size(); ++ring) {
    for (int step = 0; step <= segments; ++step) {
      addVertex(geometry, aroundY(profile.points[ring], step, segments), aroundY(profile.normals[ring], step, segments),
                {static_cast<float>(step) / static_cast<float>(segments), v[ring]});
    }
  }
  for (std::uint32_t ring = 0; ring + 1 < profile.points.size(); ++ring) {
    for (std::uint32_t step = 0; step < columns - 1; ++step) {
      const std::uint32_t a = first + ring * columns + step;
      addQuad(geometry, a, a + 1, a + columns, a + columns + 1);
    }
  }
}

// Flat normals: every facet of every band has its own four corners.
void addFacetedRevolution(MeshGeometry& geometry, const std::vector<Vec2>& points, int facets) {
  const std::vector<float> v = vAlong(points);
  const auto f = static_cast<float>(facets);
  for (std::size_t band = 0; band + 1 < points.size(); ++band) {
    for (int facet = 0; facet < facets; ++facet) {
      const std::array<Vec3, 4> corners{aroundY(points[band], facet, facets), aroundY(points[band], facet + 1, facets),
                                        aroundY(points[band + 1], facet, facets),
                                        aroundY(points[band + 1], facet + 1, facets)};
      // Across the diagonals, so that a corner collapsed onto the axis still gives the facet's normal.
      const Vec3 across = glm::cross(corners[2] - corners[1], corners[3] - corners[0]);
      if (glm::length(across) == 0.0f) continue;
      const Vec3 normal = glm::normalize(across);
      const std::array<Vec2, 4> uvs{
          Vec2(static_cast<float>(facet) / f, v[band]), Vec2(static_cast<float>(facet + 1) / f, v[band]),
          Vec2(static_cast<float>(facet) / f, v[band + 1]), Vec2(static_cast<float>(facet + 1) / f, v[band + 1])};
      std::array<std::uint32_t, 4> ids{};
      for (std::size_t k = 0; k < corners.size(); ++k) ids[k] = addVertex(geometry, corners[k], normal, uvs[k]);
      addQuad(geometry, ids[0], ids[1], ids[2], ids[3]);
    }
  }
}

// A box whose edges and corners are rounded by `radius` (0 for sharp ones).
struct BoxShape {
  Vec3 half{0.0f};
  float radius = 0.0f;
  // Per axis, the coordinates from -half to +half where the grid of each face is cut.
  std::array<std::vector<float>, 3> samples;
};

// The rounded edge is cut into equal angles, then the flat span; mirrored exactly so that faces
// meeting on an edge share every coordinate.
std::vector<float> boxAxisSamples(float half, float radius, int arcSteps) {
  const float flat = half - radius;
  std::vector<float> samples;
  for (int step = arcSteps; step >= 0; --step) {
    const float reach = step == arcSteps
                            ? half
                            : flat + radius * std::tan(std::numbers::pi_v<float> / 4 * static_cast<float>(step) /
                                                       static_cast<float>(arcSteps));
    if (samples.empty() || samples.back() != -reach) samples.push_back(-reach);
  }
  for (std::size_t i = samples.size(); i-- > 0;) {
    if (samples.back() != -samples[i]) samples.push_back(-samples[i]);
  }
  return samples;
}

int axisOf(Vec3 direction) { return direction.x != 0.0f ? 0 : direction.y != 0.0f ? 1 : 2; }

// One face of the box, the one facing `normal`, with `up` as its v direction.
void addBoxFace(MeshGeometry& geometry, const BoxShape& box, Vec3 normal, Vec3 up) {
  const Vec3 right = glm::cross(normal, up);  // right then up turns counter-clockwise seen from outside
  const int normalAxis = axisOf(normal);
  const int rightAxis = axisOf(right);
  const int upAxis = axisOf(up);
  const std::vector<float>& across = box.samples[rightAxis];
  const std::vector<float>& upward = box.samples[upAxis];
  if (across.size() < 2 || upward.size() < 2) return;  // a face of no area

  const Vec3 inner = box.half - box.radius;
  const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
  for (float alongUp : upward) {
    for (float alongRight : across) {
      Vec3 onBox(0.0f);
      onBox[normalAxis] = normal[normalAxis] * box.half[normalAxis];
      onBox[rightAxis] = right[rightAxis] * alongRight;
      onBox[upAxis] = up[upAxis] * alongUp;
      const Vec3 core = glm::clamp(onBox, -inner, inner);
      const Vec3 offset = onBox - core;
      const float reach = glm::length(offset);
      const Vec3 outward = reach > 0.0f ? offset / reach : normal;
      const Vec2 uv{(alongRight - across.front()) / (across.back() - across.front()),
                    (alongUp - upward.front()) / (upward.back() - upward.front())};
      addVertex(geometry, core + outward * box.radius, outward, uv);
    }
  }
  const auto columns = static_cast<std::uint32_t>(across.size());
  for (std::uint32_t row = 0; row + 1 < upward.size(); ++row) {
    for (std::uint32_t column = 0; column + 1 < columns; ++column) {
      const std::uint32_t a = first + row * columns + column;
      addQuad(geometry, a, a + 1, a + columns, a + columns + 1);
    }
  }
}

BoxShape boxShape(Vec3 size, float radius, int arcSteps) {
  BoxShape box{size * 0.5f, radius, {}};
  for (int axis = 0; axis < 3; ++axis) box.samples[axis] = boxAxisSamples(box.half[axis], radius, arcSteps);
  return box;
}

MeshGeometry boxGeometry(Vec3 size, float radius, int arcSteps) {
  // Each face by its normal and its v direction.
  constexpr std::array<std::pair<Vec3, Vec3>, 6> kFaces{
      {{kRight, kUp}, {-kRight, kUp}, {kForward, kUp}, {-kForward, kUp}, {kUp, kForward}, {-kUp, kForward}}};
  const BoxShape box = boxShape(size, radius, arcSteps);
  MeshGeometry geometry;
  for (const auto& [normal, up] : kFaces) addBoxFace(geometry, box, normal, up);
  return geometry;
}

MeshGeometry planeGeometry(Vec3 size) {
  MeshGeometry geometry;
  addBoxFace(geometry, boxShape({size.x, 0.0f, size.z}, 0.0f, 1), kUp, kForward);
  return geometry;
}

MeshGeometry cylinderGeometry(float radius, float height, int segments) {
  const float top = height * 0.5f;
  Profile cap;
  cap.add({0.0f, top}, {0.0f, 1.0f});
  cap.add({radius, top}, {0.0f, 1.0f});
  Profile side;
  side.add({radius, top}, {1.0f, 0.0f});
  side.add({radius, -top}, {1.0f, 0.0f});
  Profile base;
  base.add({radius, -top}, {0.0f, -1.0f});
  base.add({0.0f, -top}, {0.0f, -1.0f});
  MeshGeometry geometry;
  for (const Profile* part : {&cap, &side, &base}) addSmoothRevolution(geometry, *part, segments);
  return geometry;
}

MeshGeometry sphereGeometry(float radius, int segments) {
  const int rings = std::max(2, segments / 2);
  Profile profile;
  profile.addArc({0.0f, 0.0f}, radius, 0, rings, 2 * rings);
  MeshGeometry geometry;
  addSmoothRevolution(geometry, profile, segments);
  return geometry;
}

MeshGeometry capsuleGeometry(float radius, float height, int segments) {
  const int quarter = std::max(1, segments / 4);
  const float capCentre = std::max(height * 0.5f - radius, 0.0f);
  Profile profile;
  profile.addArc({0.0f, capCentre}, radius, 0, quarter, 4 * quarter);
  profile.addArc({0.0f, -capCentre}, radius, quarter, 2 * quarter, 4 * quarter);
  MeshGeometry geometry;
  addSmoothRevolution(geometry, profile, segments);
  return geometry;
}

MeshGeometry torusGeometry(float ringRadius, float tubeRadius, int segments) {
  Profile profile;
  profile.addArc({ringRadius, 0.0f}, tubeRadius, 0, segments, segments);
  MeshGeometry geometry;
  addSmoothRevolution(geometry, profile, segments);
  return geometry;
}

// The round hole along y of a bead whose faces reach from -top to top; none for no radius.
void addBore(MeshGeometry& geometry, float hole, float top, int facets) {
  if (hole <= 0.0f) return;
  Profile bore;
  bore.add({hole, -top}, {-1.0f, 0.0f});
  bore.add({hole, top}, {-1.0f, 0.0f});
  addSmoothRevolution(geometry, bore, facets);
}

// Top and side only: the far cut of a bead. What shows through the hole is what lies under it,
// which at that size reads as the hole.
MeshGeometry plainBeadGeometry(float radius, float height, float holeRadius, int facets) {
  const float top = height * 0.5f;
  const float hole = std::min(holeRadius, radius);
  MeshGeometry geometry;
  addFacetedRevolution(geometry, {{hole, top}, {radius, top}, {radius, -top}}, facets);
  return geometry;
}

MeshGeometry facetedBeadGeometry(float radius, float height, float holeRadius, int facets) {
  const float top = height * 0.5f;
  const float band = top * (1.0f - 2.0f * kBeadBevelShare);
  const float hole = std::min(holeRadius, radius);
  const float topReach = hole + (radius - hole) * kBeadTopReach;
  MeshGeometry geometry;
  addFacetedRevolution(geometry,
                       {{hole, top}, {topReach, top}, {radius, band}, {radius, -band}, {topReach, -top}, {hole, -top}},
                       facets);
  addBore(geometry, hole, top, facets);
  return geometry;
}

}  // namespace

MeshGeometry buildGeometry(const Mesh& mesh, MeshDetail detail) {
  const Vec3 size = glm::max(mesh.size, Vec3(0.0f));
  const float radius = size.x * 0.5f;
  const bool far = detail == MeshDetail::Far;
  const int fullSegments = clampedSegments(mesh.segments);
  const int segments = far ? std::min(fullSegments, std::max(kFarMeshSegments, fullSegments / 3)) : fullSegments;
  switch (mesh.kind) {
    case MeshKind::Box:
      return boxGeometry(size, 0.0f, 1);
    case MeshKind::RoundedBox: {
      const float halfSmallest = std::min({size.x, size.y, size.z}) * 0.5f;
      // Each face carries an eighth of a turn of a rounded edge, so segments still count a full turn.
      const int arcSteps = far ? 1 : std::max(1, segments / 8);
      return boxGeometry(size, std::clamp(mesh.cornerRadius, 0.0f, halfSmallest), arcSteps);
    }
    case MeshKind::Cylinder:
      return cylinderGeometry(radius, size.y, segments);
    case MeshKind::Sphere:
      return sphereGeometry(radius, segments);
    case MeshKind::Capsule:
      return capsuleGeometry(radius, size.y, segments);
    case MeshKind::Plane:
      return planeGeometry(size);
    case MeshKind::Torus: {
      const float tubeRadius = size.y * 0.5f;
      return torusGeometry(std::max(radius - tubeRadius, 0.0f), tubeRadius, segments);
    }
    case MeshKind::FacetedBead:
      if (far) return plainBeadGeometry(radius, size.y, mesh.holeRadius, std::min(fullSegments, kFarBeadFacets));
      return facetedBeadGeometry(radius, size.y, mesh.holeRadius, fullSegments);
  }
  return {};
}

Vec4 boundingSphere(const MeshGeometry& geometry) {
  if (geometry.vertices.empty()) return Vec4(0.0f);
  Vec3 low = geometry.vertices.front().position;
  Vec3 high = low;
  for (const Vertex& vertex : geometry.vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  const Vec3 centre = (low + high) * 0.5f;
  float radius = 0.0f;
  for (const Vertex& vertex : geometry.vertices) radius = std::max(radius, glm::length(vertex.position - centre));
  return Vec4(centre, radius);
}

}  // namespace engine
