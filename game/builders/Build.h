#pragma once

#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// Small helpers that keep the scene builders readable.
namespace game::build {

engine::SceneObject& child(engine::SceneObject& parent, std::string name, engine::Vec3 localPosition = {},
                           engine::Vec3 localScale = engine::Vec3(1.0f));
engine::SceneObject& inactiveChild(engine::SceneObject& parent, std::string name, engine::Vec3 localPosition = {});
void addMesh(engine::SceneObject& object, const engine::MeshHandle& mesh, const engine::MaterialHandle& material);
// A label standing in the scene: a world-space canvas at `scale` metres per canvas unit with one text.
// `key` names its text in the strings.
engine::Text& worldLabel(engine::SceneObject& parent, std::string name, std::string_view key,
                         engine::Vec3 localPosition, float scale = 0.01f, float fontSize = 48.0f,
                         engine::Vec2 size = {200.0f, 80.0f});
// A screen-space element under a canvas or panel: a rect of `size` at `offset` from the anchor.
template <typename Element>
Element& screenElement(engine::SceneObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 offset,
                       engine::Vec2 size);
engine::Image& worldImage(engine::SceneObject& parent, std::string name, engine::Vec3 localPosition, engine::Vec2 size,
                          float scale = 0.01f);

template <typename Element>
Element& screenElement(engine::SceneObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 offset,
                       engine::Vec2 size) {
  engine::SceneObject& made = child(parent, std::move(name));
  auto& element = made.add<Element>();
  element.setAnchor(anchor);
  element.setSize(size);
  element.setAnchorOffset(offset);
  return element;
}

}  // namespace game::build
