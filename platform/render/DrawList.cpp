/*
 * Walks a scene's active objects once and sorts their enabled components by type into the lists a
 * frame is drawn from. The lists hold plain pointers into the scene and own nothing, so collect
 * must run again after objects or components go.
 */
#include "platform/render/DrawList.h"

#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SceneWalk.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

void DrawList::collect(const Scene& scene) {
  items_.clear();
  cameras_.clear();
  shadows_.clear();
  effects_.clear();
  forEachActiveObject(scene, [this](SceneObject& object) {
    for (const auto& component : object.components()) {
      if (!component->enabled() || component->destroyed()) continue;
      Component* each = component.get();
      // The first matching type settles where a component goes: a mesh renderer without a mesh is
      // dropped here, not tried further down.
      if (const auto* mesh = dynamic_cast<const MeshRenderer*>(each)) {
        if (mesh->mesh) items_.push_back({&object, mesh, nullptr});
      } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(each)) {
        if (sprite->sprite) items_.push_back({&object, nullptr, sprite});
      } else if (const auto* shadow = dynamic_cast<const BlobShadow*>(each)) {
        shadows_.push_back(shadow);
      } else if (const auto* effect = dynamic_cast<const ParticleEffect*>(each)) {
        if (effect->isPlaying()) effects_.push_back(effect);
      } else if (auto* camera = dynamic_cast<Camera*>(each)) {
        // A camera with a target draws only through renderOnce, so it stays out of the screen's
        // list.
        if (!camera->target) cameras_.push_back(camera);
      }
    }
  });
}

}  // namespace engine
