#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlTextureCache.h"

namespace engine {

// A run of instances drawn with one instanced call: one geometry, one texture, one uv transform.
struct GlBatch {
  const GlGeometry* geometry = nullptr;
  GLuint texture = 0;
  Vec4 uvTransform{1.0f, 1.0f, 0.0f, 0.0f};  // xy scale, zw offset
  std::uint32_t firstInstance = 0;
  std::uint32_t instanceCount = 0;
};

// Turns a frame's draw list into instance data and batches. Mesh renderers group by (mesh, first
// material), the opaque ones apart from those whose material colour is see-through; sprites keep
// their hierarchy order, since they blend, and merge only while consecutive ones share a sprite.
// All storage is kept from frame to frame.
class GlDrawBatches {
 public:
  void build(std::span<const DrawList::Item> items, GlMeshCache& meshes, GlTextureCache& textures);

  // Every batch's instances, in one array to upload at once.
  std::span<const GlMeshInstance> instances() const { return instances_; }
  std::span<const GlBatch> opaque() const { return opaque_; }
  std::span<const GlBatch> transparent() const { return transparent_; }
  std::span<const GlBatch> sprites() const { return sprites_; }

 private:
  struct Keyed {
    bool transparent;
    const void* mesh;
    const void* material;
    std::uint32_t item;
  };

  void buildMeshes(std::span<const DrawList::Item> items, GlMeshCache& meshes, GlTextureCache& textures);
  void buildSprites(std::span<const DrawList::Item> items, GlMeshCache& meshes, GlTextureCache& textures);

  std::vector<Keyed> keyed_;
  std::vector<GlMeshInstance> instances_;
  std::vector<GlBatch> opaque_;
  std::vector<GlBatch> transparent_;
  std::vector<GlBatch> sprites_;
};

}  // namespace engine
