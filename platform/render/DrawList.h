#pragma once

#include <span>
#include <vector>

namespace engine {

class MeshRenderer;
class Scene;
class SceneObject;
class SpriteRenderer;

// What one frame draws: each enabled mesh renderer with a mesh and each enabled sprite renderer with
// a sprite, on objects active in the hierarchy, in hierarchy order. Backends share it; its storage
// is kept from frame to frame, so a steady scene collects without allocating.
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

 private:
  std::vector<Item> items_;
};

}  // namespace engine
