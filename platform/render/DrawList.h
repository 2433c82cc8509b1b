#pragma once

#include <span>
#include <vector>

namespace engine {

class BlobShadow;
class Camera;
class MeshRenderer;
class ParticleEffect;
class Scene;
class SceneObject;
class SpriteRenderer;

// What one frame draws: each enabled mesh renderer with a mesh and each enabled sprite renderer with
// a sprite, on objects active in the hierarchy, in hierarchy order; and, from the same walk, the
// enabled cameras that draw to the screen, blob shadows and playing particle effects. Backends
// share it; its storage is kept from frame to frame, so a steady scene collects without allocating.
class DrawList {
 public:
  struct Item {
    SceneObject* object = nullptr;
    // Exactly one of the two is set.
    const MeshRenderer* mesh = nullptr;
    const SpriteRenderer* sprite = nullptr;
  };

  void collect(const Scene& scene);
  // Valid until the scene changes.
  std::span<const Item> items() const { return items_; }
  std::span<Camera* const> screenCameras() const { return cameras_; }
  std::span<const BlobShadow* const> shadows() const { return shadows_; }
  std::span<const ParticleEffect* const> effects() const { return effects_; }

 private:
  std::vector<Item> items_;
  std::vector<Camera*> cameras_;
  std::vector<const BlobShadow*> shadows_;
  std::vector<const ParticleEffect*> effects_;
};

}  // namespace engine
