/*
 * Fills one shared instance array and lists of batches that each name a run of it by first index
 * and count. A build empties the previous results, then appends mesh instances and after them
 * sprite instances, so a batch's first index is the array's size when the batch opens. Meshes are
 * sorted to bring equal keys together, while sprites are taken in the order given.
 */
#include "platform/render/gl/GlDrawBatches.h"

#include <algorithm>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

namespace {

// Sprites are sized like pictures in a frame: a hundred pixels to the world unit.
constexpr float kSpritePixelsPerUnit = 100.0f;

Vec4 uvTransformOf(const Material* material) {
  if (material == nullptr) return {1.0f, 1.0f, 0.0f, 0.0f};
  return {material->mainTextureScale, material->mainTextureOffset};
}

// The sprite's rectangle as a scale and offset of the quad's uv, with v measured from the bottom.
Vec4 uvTransformOf(const Sprite& sprite) {
  // Also keeps the divisions below from dividing by zero.
  if (!sprite.texture || sprite.texture->empty()) return {1.0f, 1.0f, 0.0f, 0.0f};
  const float width = static_cast<float>(sprite.texture->width());
  const float height = static_cast<float>(sprite.texture->height());
  const Sprite::Rect& rect = sprite.rect;
  // The rect counts y from the top. In a 64 × 64 texture, a 32 × 16 rect at (0, 0) gives scale
  // (0.5, 0.25) and offset (0, 0.75), the top quarter in v.
  return {rect.width / width, rect.height / height, rect.x / width,
          1.0f - static_cast<float>(rect.y + rect.height) / height};
}

}  // namespace

void GlDrawBatches::build(std::span<const DrawList::Item> items, GlMeshCache& meshes, GlTextureCache& textures) {
  instances_.clear();
  opaque_.clear();
  transparent_.clear();
  sprites_.clear();
  buildMeshes(items, meshes, textures);
  buildSprites(items, meshes, textures);
}

void GlDrawBatches::buildMeshes(std::span<const DrawList::Item> items, GlMeshCache& meshes,
                                GlTextureCache& textures) {
  keyed_.clear();
  for (std::uint32_t index = 0; index < items.size(); ++index) {
    const MeshRenderer* renderer = items[index].mesh;
    if (renderer == nullptr) continue;
    const Material* material = renderer->material().get();
    // No material counts as opaque, and such an instance is drawn white below.
    const bool transparent = material != nullptr && material->color.w < 1.0f;
    keyed_.push_back({transparent, renderer->mesh.get(), material, index});
  }
  const auto order = [](const Keyed& a, const Keyed& b) {
    // False sorts before true, so opaque entries come first. The item index settles ties, which
    // keeps equal keys in draw list order although std::sort is not stable.
    return std::tie(a.transparent, a.mesh, a.material, a.item) < std::tie(b.transparent, b.mesh, b.material, b.item);
  };
  std::sort(keyed_.begin(), keyed_.end(), order);

  GlBatch* batch = nullptr;
  const Keyed* previous = nullptr;
  for (const Keyed& entry : keyed_) {
    const DrawList::Item& item = items[entry.item];
    const Material* material = static_cast<const Material*>(entry.material);
    if (previous == nullptr || previous->mesh != entry.mesh || previous->material != entry.material ||
        previous->transparent != entry.transparent) {
      std::vector<GlBatch>& list = entry.transparent ? transparent_ : opaque_;
      list.push_back({&meshes.get(item.mesh->mesh),
                      textures.get(material ? material->mainTexture.get() : nullptr), uvTransformOf(material),
                      static_cast<std::uint32_t>(instances_.size()), 0});
      // Taken anew after each push_back, which may move the list's storage; the list does not grow
      // again until the next batch opens.
      batch = &list.back();
    }
    instances_.push_back({item.object->transform().localToWorld(), material ? material->color : Vec4(1.0f)});
    ++batch->instanceCount;
    previous = &entry;
  }
}

void GlDrawBatches::buildSprites(std::span<const DrawList::Item> items, GlMeshCache& meshes,
                                 GlTextureCache& textures) {
  const Sprite* previous = nullptr;
  for (const DrawList::Item& item : items) {
    if (item.sprite == nullptr) continue;
    const Sprite& sprite = *item.sprite->sprite;
    // Sprites A, A, B, A make three batches: joining the last A to the first two would draw it
    // before B. Colour is per instance and does not split a batch.
    if (&sprite != previous) {
      sprites_.push_back({&meshes.quad(), textures.get(sprite.texture.get()), uvTransformOf(sprite),
                          static_cast<std::uint32_t>(instances_.size()), 0});
      previous = &sprite;
    }
    // A 50 × 200 pixel rect becomes 0.5 × 2 units. glm::scale multiplies on the right, so this
    // size applies before the object's own transform.
    const Vec3 size{sprite.rect.width / kSpritePixelsPerUnit, sprite.rect.height / kSpritePixelsPerUnit, 1.0f};
    instances_.push_back({glm::scale(item.object->transform().localToWorld(), size), item.sprite->color});
    ++sprites_.back().instanceCount;
  }
}

}  // namespace engine
