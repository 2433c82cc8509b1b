#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/backends/BackendGuard.h"
#include "platform/backends/gl/Gl.h"
#include "platform/core/Math.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshGeometry.h"

namespace engine {

// What every instanced mesh draw reads per instance: the model matrix and a colour.
struct GlMeshInstance {
  Mat4 model{1.0f};
  Vec4 color{1.0f};
};
static_assert(sizeof(GlMeshInstance) == 20 * sizeof(float));

// Indexed triangles on the GPU with a vertex array whose per-instance attributes read a
// GlMeshInstance array; point them at a batch's first instance before drawing it.
struct GlGeometry {
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLsizei indexCount = 0;
  // Centre (xyz) and radius (w) of a sphere holding every vertex of the mesh's full and far cuts, for
  // culling and detail choice.
  Vec4 bounds{0.0f};

  void pointInstancesAt(GLuint instanceBuffer, std::size_t firstInstance) const;
};

// GPU geometry per shared mesh asset, built the first time a mesh is drawn. Entries are keyed by
// address and hold a weak reference, so a new mesh that reuses a freed address is rebuilt, and
// entries of freed meshes are swept now and then. Also holds the unit quad sprites are drawn on:
// the x-y plane, facing -z, uv (0, 0) at the bottom-left.
class GlMeshCache {
 public:
  static constexpr std::uint64_t kSweepEveryFrames = 600;

  GlMeshCache();
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  // Stays valid until endFrame sweeps it (only entries of freed meshes are swept). Both cuts are
  // built the first time the mesh is drawn.
  const GlGeometry& get(const MeshHandle& mesh, MeshDetail detail = MeshDetail::Full);
  const GlGeometry& quad() const { return quad_; }
  void endFrame();

 private:
  struct Entry {
    std::weak_ptr<const Mesh> owner;
    GlGeometry geometry;
    GlGeometry far;
  };

  static GlGeometry upload(const MeshGeometry& geometry);
  static void release(GlGeometry& geometry);

  std::unordered_map<const Mesh*, Entry> entries_;
  GlGeometry quad_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine
