#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/backends/BackendGuard.h"
#include "platform/backends/gl/GlMeshCache.h"
#include "platform/backends/gl/GlTextureCache.h"
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace engine {

// A run of instances drawn with one instanced call: one geometry, one texture, one uv transform.
struct GlBatch {
  const GlGeometry* geometry = nullptr;
  GLuint texture = 0;
  // False for a material without a texture: drawn in its colour alone.
  bool textured = true;
  Vec4 uvTransform{1.0f, 1.0f, 0.0f, 0.0f};  // xy scale, zw offset
  std::uint32_t firstInstance = 0;
  std::uint32_t instanceCount = 0;
  // The view depth of its nearest instance's centre, for drawing near batches first.
  float nearest = 0.0f;
};

// What a camera sees, for leaving out what it does not and cutting small things coarsely.
struct GlView {
  // Normalised, pointing inward: left, right, bottom, top, near, far.
  std::array<Vec4, 6> planes{};
  // The clip-space w of a point, from the view-projection's last row.
  Vec4 depthRow{0.0f};
  // Pixels one world unit spans at w = 1.
  float pixelsPerUnit = 1.0f;

  static GlView of(const Mat4& viewProjection, int viewportHeight);
  // Whether a sphere may show; false only when it lies wholly outside a plane.
  bool sees(Vec3 centre, float radius) const;
};

// A mesh whose bounding sphere is less than this many pixels across (its radius) on screen is
// drawn with its far cut.
inline constexpr float kFarDetailPixels = 12.0f;

// Turns a frame's draw list into instance data and batches, for one view: what lies outside it is
// left out, and small meshes take their far cut. Opaque batches come nearest first, so that what
// they hide is rejected by the depth test before it is shaded. Mesh renderers group by (mesh, first
// material), the opaque ones apart from those whose material colour is see-through; sprites keep
// their hierarchy order, since they blend, and merge only while consecutive ones share a sprite.
// All storage is kept from frame to frame.
class GlDrawBatches {
 public:
  void build(std::span<const DrawList::Item> items, GlMeshCache& meshes, GlTextureCache& textures, const GlView& view);

  // Every batch's instances, in one array to upload at once.
  std::span<const GlMeshInstance> instances() const { return instances_; }
  std::span<const GlBatch> opaque() const { return opaque_; }
  std::span<const GlBatch> transparent() const { return transparent_; }
  std::span<const GlBatch> sprites() const { return sprites_; }

 private:
  struct Keyed {
    bool transparent;
    const void* mesh;
    bool far;
    const void* material;
    std::uint32_t item;
    float depth;
  };

  void buildMeshes(std::span<const DrawList::Item> items, GlMeshCache& meshes, GlTextureCache& textures,
                   const GlView& view);
  void buildSprites(std::span<const DrawList::Item> items, GlMeshCache& meshes, GlTextureCache& textures);

  std::vector<Keyed> keyed_;
  std::vector<GlMeshInstance> instances_;
  std::vector<GlBatch> opaque_;
  std::vector<GlBatch> transparent_;
  std::vector<GlBatch> sprites_;
};

}  // namespace engine
