/*
 * Sorts and groups a frame's draw items into instance data and batches that a renderer can draw
 * with one call each. Meshes are culled against the view, keyed, sorted so that equal keys sit
 * together, and then cut into batches; sprites follow in list order. Both passes append to the
 * same instance array, and each batch refers to its run by first index and count, so the array
 * must be uploaded whole and in this order. Batches also hold pointers to geometry owned by the
 * mesh cache, so they must be used before that cache sweeps.
 */
#include "platform/backends/gl/GlDrawBatches.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

namespace {

Vec4 uvTransformOf(const Material* material) {
  if (material == nullptr) return {1.0f, 1.0f, 0.0f, 0.0f};
  return {material->mainTextureScale, material->mainTextureOffset};
}

// The sprite's rectangle as a scale and offset of the quad's uv, with v measured from the bottom.
Vec4 uvTransformOf(const Sprite& sprite) {
  // Without texels there is no size to divide by, so the whole quad's uv is used unchanged.
  if (!sprite.texture || sprite.texture->empty()) return {1.0f, 1.0f, 0.0f, 0.0f};
  const float width = static_cast<float>(sprite.texture->width());
  const float height = static_cast<float>(sprite.texture->height());
  const Sprite::Rect& rect = sprite.rect;
  // Rect rows count down from the top while v counts up, so the offset is taken from the rect's
  // lower edge. In a texture 100 high, y = 20 and height = 30 give scale 0.3 and offset 1 - 50/100
  // = 0.5, covering v from 0.5 to 0.8.
  return {static_cast<float>(rect.width) / width, static_cast<float>(rect.height) / height,
          static_cast<float>(rect.x) / width, 1.0f - static_cast<float>(rect.y + rect.height) / height};
}

// glm stores matrices by column, so a row has to be gathered from all four columns.
Vec4 row(const Mat4& matrix, int index) {
  return {matrix[0][index], matrix[1][index], matrix[2][index], matrix[3][index]};
}

// The columns' lengths are the scales along the model's axes. Taking the largest keeps a bounding
// sphere large enough under uneven scaling: scales 1, 2 and 3 give 3.
float largestScale(const Mat4& model) {
  return std::sqrt(std::max({glm::dot(Vec3(model[0]), Vec3(model[0])), glm::dot(Vec3(model[1]), Vec3(model[1])),
                             glm::dot(Vec3(model[2]), Vec3(model[2]))}));
}

}  // namespace

GlView GlView::of(const Mat4& viewProjection, int viewportHeight) {
  GlView view;
  const Vec4 x = row(viewProjection, 0);
  const Vec4 y = row(viewProjection, 1);
  const Vec4 z = row(viewProjection, 2);
  const Vec4 w = row(viewProjection, 3);
  // A point is inside the clip volume when -w <= x <= w, and likewise for y and z. Each
  // inequality, such as w + x >= 0, is a plane in world space whose coefficients are sums or
  // differences of the matrix rows.
  view.planes = {w + x, w - x, w + y, w - y, w + z, w - z};
  for (Vec4& plane : view.planes) {
    const float length = glm::length(Vec3(plane));
    // Dividing by the normal's length turns the plane's dot product into a distance in world
    // units, which sees() compares with a radius. A plane without a direction is left as it is, to
    // avoid dividing by zero.
    if (length > 0.0f) plane /= length;
  }
  view.depthRow = w;
  // A unit sphere at w = 1 spans y-scale × half the viewport in pixels.
  view.pixelsPerUnit = glm::length(Vec3(y)) * static_cast<float>(viewportHeight) * 0.5f;
  return view;
}

bool GlView::sees(Vec3 centre, float radius) const {
  for (const Vec4& plane : planes) {
    if (glm::dot(Vec3(plane), centre) + plane.w < -radius) return false;
  }
  return true;
}

void GlDrawBatches::build(std::span<const DrawList::Item> items, GlMeshCache& meshes, GlTextureCache& textures,
                          const GlView& view) {
  instances_.clear();
  opaque_.clear();
  transparent_.clear();
  sprites_.clear();
  buildMeshes(items, meshes, textures, view);
  buildSprites(items, meshes, textures);
}

void GlDrawBatches::buildMeshes(std::span<const DrawList::Item> items, GlMeshCache& meshes, GlTextureCache& textures,
                                const GlView& view) {
  keyed_.clear();
  for (std::uint32_t index = 0; index < items.size(); ++index) {
    const MeshRenderer* renderer = items[index].mesh;
    if (renderer == nullptr) continue;
    const Mat4& model = items[index].object->transform().localToWorld();
    // The full cut's sphere also encloses the far cut, so culling can come before the choice of
    // detail.
    const Vec4 bounds = meshes.get(renderer->mesh).bounds;
    const Vec3 centre = Vec3(model * Vec4(Vec3(bounds), 1.0f));
    const float radius = bounds.w * largestScale(model);
    if (!view.sees(centre, radius)) continue;
    const float depth = glm::dot(view.depthRow, Vec4(centre, 1.0f));
    // The projected radius is radius * pixelsPerUnit / depth; multiplying through by depth avoids
    // the division. With radius 0.5 and 600 pixels per unit, 300 < 12 * depth holds beyond depth
    // 25. A sphere whose centre is at or behind the eye plane keeps its full cut.
    const bool far = depth > 0.0f && radius * view.pixelsPerUnit < kFarDetailPixels * depth;
    const Material* material = renderer->material().get();
    const bool transparent = material != nullptr && material->color.w < 1.0f;
    keyed_.push_back({transparent, renderer->mesh.get(), far, material, index, depth});
  }
  // The item index comes last to break ties, so equal keys keep their draw list order even though
  // std::sort is not stable.
  const auto order = [](const Keyed& a, const Keyed& b) {
    return std::tie(a.transparent, a.mesh, a.far, a.material, a.item) <
           std::tie(b.transparent, b.mesh, b.far, b.material, b.item);
  };
  std::sort(keyed_.begin(), keyed_.end(), order);

  GlBatch* batch = nullptr;
  const Keyed* previous = nullptr;
  for (const Keyed& entry : keyed_) {
    const DrawList::Item& item = items[entry.item];
    const Material* material = static_cast<const Material*>(entry.material);
    // Any change of key starts a batch. The batch pointer is replaced at every push_back, so a
    // reallocation of the list never leaves it dangling while it is in use.
    if (previous == nullptr || previous->mesh != entry.mesh || previous->far != entry.far ||
        previous->material != entry.material || previous->transparent != entry.transparent) {
      std::vector<GlBatch>& list = entry.transparent ? transparent_ : opaque_;
      list.push_back({&meshes.get(item.mesh->mesh, entry.far ? MeshDetail::Far : MeshDetail::Full),
                      textures.get(material ? material->mainTexture.get() : nullptr),
                      material != nullptr && material->mainTexture != nullptr, uvTransformOf(material),
                      static_cast<std::uint32_t>(instances_.size()), 0, entry.depth});
      batch = &list.back();
    }
    instances_.push_back({item.object->transform().localToWorld(), material ? material->color : Vec4(1.0f)});
    ++batch->instanceCount;
    batch->nearest = std::min(batch->nearest, entry.depth);
    previous = &entry;
  }
  // Only the batch records move here; their instances stay in place, because each batch carries
  // its own firstInstance.
  std::sort(opaque_.begin(), opaque_.end(), [](const GlBatch& a, const GlBatch& b) { return a.nearest < b.nearest; });
}

void GlDrawBatches::buildSprites(std::span<const DrawList::Item> items, GlMeshCache& meshes, GlTextureCache& textures) {
  const Sprite* previous = nullptr;
  for (const DrawList::Item& item : items) {
    if (item.sprite == nullptr) continue;
    const Sprite& sprite = *item.sprite->sprite;
    // Only neighbours merge, so the sprite sequence A, A, B, A gives three batches and the
    // blending order is kept.
    if (&sprite != previous) {
      sprites_.push_back({&meshes.quad(), textures.get(sprite.texture.get()), true, uvTransformOf(sprite),
                          static_cast<std::uint32_t>(instances_.size()), 0});
      previous = &sprite;
    }
    const Vec3 size(item.sprite->drawnSize(), 1.0f);
    // glm::scale multiplies on the right, so the unit quad is first sized in local space and then
    // placed by the object's transform.
    instances_.push_back({glm::scale(item.object->transform().localToWorld(), size), item.sprite->color});
    ++sprites_.back().instanceCount;
  }
}

}  // namespace engine
