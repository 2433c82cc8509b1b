#include "platform/render/DrawList.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/SceneWalk.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

void DrawList::collect(const Scene& scene) {
  items_.clear();
  forEachActiveObject(scene, [this](SceneObject& object) {
    for (const auto& component : object.components()) {
      if (!component->enabled() || component->destroyed()) continue;
      if (const auto* mesh = dynamic_cast<const MeshRenderer*>(component.get())) {
        if (mesh->mesh) items_.push_back({&object, mesh, nullptr});
      } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get())) {
        if (sprite->sprite) items_.push_back({&object, nullptr, sprite});
      }
    }
  });
}

}  // namespace engine
