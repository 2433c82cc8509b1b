/*
 * Access to the first material slot; an empty list reads as one shared static null handle, so a
 * reference can be returned.
 */
#include "platform/render/MeshRenderer.h"

namespace engine {

const MaterialHandle& MeshRenderer::material() const {
  static const MaterialHandle kNone;
  return materials.empty() ? kNone : materials.front();
}

void MeshRenderer::setMaterial(MaterialHandle material) {
  if (materials.empty()) {
    materials.push_back(std::move(material));
  } else {
    materials.front() = std::move(material);
  }
}

}  // namespace engine
