#pragma once

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace engine {

namespace detail {
template <typename Visit>
void visitActive(const Transform& transform, Visit& visit) {
  SceneObject& object = transform.object();
  if (!object.activeInHierarchy()) return;
  visit(object);
  for (const Transform* child : transform.children()) visitActive(*child, visit);
}
}  // namespace detail

// Visits every object active in the hierarchy, depth first: roots in scene order, then each
// object's children in order. Inactive subtrees are skipped whole. `visit` must not change the tree.
template <typename Visit>
void forEachActiveObject(const Scene& scene, Visit&& visit) {
  for (const Transform* root : scene.roots()) detail::visitActive(*root, visit);
}

}  // namespace engine
