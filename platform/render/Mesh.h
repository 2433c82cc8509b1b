#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace engine {

enum class MeshKind { Box, RoundedBox, Cylinder, Sphere, Capsule, Plane, Torus, FacetedBead };

std::string_view meshKindName(MeshKind kind);

struct Mesh;
// Meshes are assets: many renderers share one, and none changes it.
using MeshHandle = std::shared_ptr<const Mesh>;

// A procedural mesh by kind and measures; the backend that draws it generates the vertices. Measures
// are in local units before the object's scale. Every shape is centred on the origin and round
// shapes turn about the y axis; a plane lies in the x-z plane facing +y.
struct Mesh {
  MeshKind kind = MeshKind::Box;
  std::string name;
  // Full extent along x, y and z (a plane's y extent is 0).
  Vec3 size{1.0f};
  // Rounded box: radius of its edges and corners.
  float cornerRadius = 0.0f;
  // Torus and faceted bead: radius of the hole along the y axis.
  float holeRadius = 0.0f;
  // Subdivisions around the y axis; for a faceted bead, its number of facets.
  int segments = 0;

  // An empty name gives the kind's name.
  static MeshHandle box(Vec3 size, std::string name = {});
  // `segments` counts a full turn of the rounding, so each edge takes a quarter of them.
  static MeshHandle roundedBox(Vec3 size, float cornerRadius, std::string name = {}, int segments = 0);
  static MeshHandle cylinder(float radius, float height, int segments = 24, std::string name = {});
  static MeshHandle sphere(float radius, int segments = 24, std::string name = {});
  // `height` is the whole length, caps included.
  static MeshHandle capsule(float radius, float height, int segments = 24, std::string name = {});
  static MeshHandle plane(float width, float depth, std::string name = {});
  // `radius` from the centre to the middle of the tube.
  static MeshHandle torus(float radius, float tubeRadius, int segments = 24, std::string name = {});
  // A bead with `facets` flat sides around y, a hole through it along y.
  static MeshHandle facetedBead(float radius, float height, float holeRadius, int facets = 8, std::string name = {});
};

}  // namespace engine
