#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace engine {

// Draws `mesh` with `materials`, one per sub-mesh, while the component is enabled and its object
// active. A renderer without a mesh draws nothing.
class MeshRenderer : public Component {
 public:
  MeshHandle mesh;
  std::vector<MaterialHandle> materials;

  // The first material; null when there is none.
  const MaterialHandle& material() const;
  // Replaces the first material, or adds it when there is none.
  void setMaterial(MaterialHandle material);
};

}  // namespace engine
