/*
 * Uploads each mesh's full and far cuts on first request and hands out references to them until
 * the mesh is freed. Lookups go by address, with a weak reference telling a living owner from a
 * stale entry. Vertex attributes are fixed at upload, while the instance attributes are only
 * enabled there and must be aimed at a buffer through pointInstancesAt() before drawing.
 */
#include "platform/backends/gl/GlMeshCache.h"

#include "platform/backends/gl/GlAttributes.h"

#include <algorithm>

namespace engine {

namespace {

MeshGeometry unitQuad() {
  MeshGeometry quad;
  const Vec3 normal{0.0f, 0.0f, -1.0f};
  quad.vertices = {{{-0.5f, -0.5f, 0.0f}, normal, {0.0f, 0.0f}},
                   {{0.5f, -0.5f, 0.0f}, normal, {1.0f, 0.0f}},
                   {{0.5f, 0.5f, 0.0f}, normal, {1.0f, 1.0f}},
                   {{-0.5f, 0.5f, 0.0f}, normal, {0.0f, 1.0f}}};
  // This winding is counter-clockwise seen from the -z side, matching the normals.
  quad.indices = {0, 2, 1, 0, 3, 2};
  return quad;
}

}  // namespace

// The first instance is built into the attribute offsets, since GLES 3 and GL 3.3 draws take no
// base instance. At 80 bytes per instance, instance 3 puts the matrix columns at bytes 240, 256,
// 272 and 288 and the colour at 304. The vertex array stays bound for the draw.
void GlGeometry::pointInstancesAt(GLuint instanceBuffer, std::size_t firstInstance) const {
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  const std::size_t base = firstInstance * sizeof(GlMeshInstance);
  for (GLuint column = 0; column < 4; ++column) {
    glVertexAttribPointer(kAttributeModel + column, 4, GL_FLOAT, GL_FALSE, sizeof(GlMeshInstance),
                          gl::offset(base + column * sizeof(Vec4)));
  }
  glVertexAttribPointer(kAttributeInstanceColor, 4, GL_FLOAT, GL_FALSE, sizeof(GlMeshInstance),
                        gl::offset(base + offsetof(GlMeshInstance, color)));
}

GlMeshCache::GlMeshCache() : quad_(upload(unitQuad())) {}

GlMeshCache::~GlMeshCache() {
  for (auto& [mesh, entry] : entries_) {
    release(entry.geometry);
    release(entry.far);
  }
  release(quad_);
}

const GlGeometry& GlMeshCache::get(const MeshHandle& mesh, MeshDetail detail) {
  auto [found, inserted] = entries_.try_emplace(mesh.get());
  Entry& entry = found->second;
  // The address matches but the mesh it belonged to is gone, so the old buffers are freed and the
  // entry goes through the same build as a new one.
  if (!inserted && entry.owner.expired()) {
    release(entry.geometry);
    release(entry.far);
    inserted = true;
  }
  if (inserted) {
    entry.owner = mesh;
    entry.geometry = upload(buildGeometry(*mesh));
    entry.far = upload(buildGeometry(*mesh, MeshDetail::Far));
    // Culling takes one sphere for both cuts, so it must hold the far one too (a far bead's
    // corners stand out of the full one's bevels).
    const Vec4 far = entry.far.bounds;
    Vec4& bounds = entry.geometry.bounds;
    // The centre stays and the radius grows to reach the far sphere's outermost point: radius 1,
    // with a far sphere of radius 1.05 centred 0.1 away, becomes 1.15.
    bounds.w = std::max(bounds.w, glm::length(Vec3(far) - Vec3(bounds)) + far.w);
  }
  return detail == MeshDetail::Full ? entry.geometry : entry.far;
}

GlGeometry GlMeshCache::upload(const MeshGeometry& geometry) {
  GlGeometry gpu;
  glGenVertexArrays(1, &gpu.vertexArray);
  glGenBuffers(1, &gpu.vertexBuffer);
  glGenBuffers(1, &gpu.indexBuffer);
  glBindVertexArray(gpu.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(Vertex)),
               geometry.vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint32_t)),
               geometry.indices.data(), GL_STATIC_DRAW);
  gl::floatAttribute(kAttributePosition, 3, sizeof(Vertex), offsetof(Vertex, position));
  gl::floatAttribute(kAttributeNormal, 3, sizeof(Vertex), offsetof(Vertex, normal));
  gl::floatAttribute(kAttributeUv, 2, sizeof(Vertex), offsetof(Vertex, uv));
  for (GLuint attribute = kAttributeModel; attribute <= kAttributeInstanceColor; ++attribute) {
    glEnableVertexAttribArray(attribute);
    // A divisor of 1 advances these attributes once per instance instead of once per vertex.
    glVertexAttribDivisor(attribute, 1);
  }
  // The index buffer binding belongs to the vertex array, so unbinding the array keeps later index
  // buffer binds from changing it.
  glBindVertexArray(0);
  gpu.indexCount = static_cast<GLsizei>(geometry.indices.size());
  gpu.bounds = boundingSphere(geometry);
  return gpu;
}

void GlMeshCache::release(GlGeometry& geometry) {
  glDeleteVertexArrays(1, &geometry.vertexArray);
  glDeleteBuffers(1, &geometry.vertexBuffer);
  glDeleteBuffers(1, &geometry.indexBuffer);
  // Zeroed names make a repeated release harmless, as GL ignores deleting zero.
  geometry = {};
}

// Call once the frame's batches are drawn, since a sweep ends the life of geometry they may point
// to.
void GlMeshCache::endFrame() {
  ++frame_;
  if (frame_ % kSweepEveryFrames != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.owner.expired()) {
      release(it->second.geometry);
      release(it->second.far);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
