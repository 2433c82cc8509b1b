/*
 * Turns shape parameters into shared mesh descriptions that hold measures only, no vertices. Each
 * factory converts its radii and heights to a full extent and passes it to one common builder,
 * which clamps the values and fills in a missing name. The result is handed out as a pointer to
 * const, so a mesh is fixed once its factory returns.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

namespace engine {

std::string_view meshKindName(MeshKind kind) {
  switch (kind) {
    case MeshKind::Box:
      return "Box";
    case MeshKind::RoundedBox:
      return "RoundedBox";
    case MeshKind::Cylinder:
      return "Cylinder";
    case MeshKind::Sphere:
      return "Sphere";
    case MeshKind::Capsule:
      return "Capsule";
    case MeshKind::Plane:
      return "Plane";
    case MeshKind::Torus:
      return "Torus";
    case MeshKind::FacetedBead:
      return "FacetedBead";
  }
  // Reached only by a value outside the enumerators.
  return "Unknown";
}

namespace {

// Fewer than three segments cannot go round.
constexpr int kMinSegments = 3;

MeshHandle make(MeshKind kind, std::string name, Vec3 size, float cornerRadius = 0.0f, float holeRadius = 0.0f,
                int segments = 0) {
  auto mesh = std::make_shared<Mesh>();
  mesh->kind = kind;
  mesh->name = name.empty() ? std::string(meshKindName(kind)) : std::move(name);
  mesh->size = glm::max(size, Vec3(0.0f));
  mesh->cornerRadius = std::max(cornerRadius, 0.0f);
  mesh->holeRadius = std::max(holeRadius, 0.0f);
  // Zero is kept because buildGeometry reads it as the default count; 1, 2 and negative counts
  // become 3.
  mesh->segments = segments == 0 ? 0 : std::max(segments, kMinSegments);
  return mesh;
}

}  // namespace

MeshHandle Mesh::box(Vec3 size, std::string name) { return make(MeshKind::Box, std::move(name), size); }

MeshHandle Mesh::roundedBox(Vec3 size, float cornerRadius, std::string name, int segments) {
  // A larger radius would make opposite roundings overlap: a 4 x 2 x 6 box asked for radius 3 gets
  // 1.
  const float halfSmallest = std::min({size.x, size.y, size.z}) * 0.5f;
  return make(MeshKind::RoundedBox, std::move(name), size, std::min(cornerRadius, halfSmallest), 0, segments);
}

MeshHandle Mesh::cylinder(float radius, float height, int segments, std::string name) {
  return make(MeshKind::Cylinder, std::move(name), {2 * radius, height, 2 * radius}, 0, 0, segments);
}

MeshHandle Mesh::sphere(float radius, int segments, std::string name) {
  return make(MeshKind::Sphere, std::move(name), Vec3(2 * radius), 0, 0, segments);
}

MeshHandle Mesh::capsule(float radius, float height, int segments, std::string name) {
  // A height below the diameter leaves no room for both caps, so radius 0.5 with height 0.6
  // becomes 1.0, a sphere.
  return make(MeshKind::Capsule, std::move(name), {2 * radius, std::max(height, 2 * radius), 2 * radius}, 0, 0,
              segments);
}

MeshHandle Mesh::plane(float width, float depth, std::string name) {
  return make(MeshKind::Plane, std::move(name), {width, 0.0f, depth});
}

MeshHandle Mesh::torus(float radius, float tubeRadius, int segments, std::string name) {
  // Radius 1 with tube 0.25 gives size 2.5 x 0.5 x 2.5 and hole 0.75; buildGeometry recovers the
  // ring radius as 1.25 - 0.25. A tube thicker than the radius gives hole 0.
  const float outer = radius + tubeRadius;
  return make(MeshKind::Torus, std::move(name), {2 * outer, 2 * tubeRadius, 2 * outer}, 0, radius - tubeRadius,
              segments);
}

MeshHandle Mesh::facetedBead(float radius, float height, float holeRadius, int facets, std::string name) {
  return make(MeshKind::FacetedBead, std::move(name), {2 * radius, height, 2 * radius}, 0, std::min(holeRadius, radius),
              facets);
}

}  // namespace engine
