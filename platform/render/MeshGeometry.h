#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace engine {

// One corner of a triangle, laid out as eight packed floats so a backend can upload the array as is.
struct Vertex {
  Vec3 position;
  // Unit length, pointing out of the shape.
  Vec3 normal;
  // Both coordinates in [0, 1].
  Vec2 uv;
};
static_assert(sizeof(Vertex) == 8 * sizeof(float));

// Indexed triangles, three indices each. Front faces wind counter-clockwise seen from outside in the
// left-handed, y-up frame, so they stay front faces under a left-handed view and projection with
// counter-clockwise culling. Because the frame is left-handed, glm::cross(c - a, b - a) of a
// triangle (a, b, c) points outward. Vertices on seams are repeated for their own uv or normal, but
// their positions are identical to the bit, so the surface has no cracks.
struct MeshGeometry {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

// Subdivisions around a full turn: 0 takes the default, anything else is held within the bounds so
// a bad value cannot allocate without end.
inline constexpr int kDefaultMeshSegments = 24;
inline constexpr int kMinMeshSegments = 3;
inline constexpr int kMaxMeshSegments = 256;

// How finely a mesh is cut. Far is for shapes a few pixels across, where each triangle costs more
// than it shows: round shapes take a third of their segments (at least kFarMeshSegments), rounded
// box edges one cut, and a faceted bead at most kFarBeadFacets sides, no bevels, no underside and no
// bore (it is seen from above and from the side, and the hole shows what lies under it).
enum class MeshDetail { Full, Far };
inline constexpr int kFarMeshSegments = 6;
inline constexpr int kFarBeadFacets = 6;

// The triangles of a procedural mesh, centred on the origin and spanning its size. Round shapes take
// their radius from size.x. Round shapes shade smooth; boxes and the bead's facets shade flat. A
// faceted bead has its outer corners on its radius, a flat band round its middle, bevelled facets
// above and below, and a round hole along y.
MeshGeometry buildGeometry(const Mesh& mesh, MeshDetail detail = MeshDetail::Full);

// The smallest sphere about the box of the vertices: centre in xyz, radius in w.
Vec4 boundingSphere(const MeshGeometry& geometry);

}  // namespace engine
