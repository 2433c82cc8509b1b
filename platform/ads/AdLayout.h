#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace engine::adlayout {

// A UI element of the local network's screens: a child of `parent` whose rect spans the anchors
// `low` to `high` of the parent, grown by `size` and moved by `offset`.
template <typename Element>
Element& add(SceneObject& parent, std::string name, Vec2 low, Vec2 high, Vec2 offset, Vec2 size) {
  SceneObject& made = parent.scene().create(std::move(name), &parent.transform());
  auto& element = made.add<Element>();
  element.setAnchors(low, high);
  element.setSize(size);
  element.setAnchorOffset(offset);
  return element;
}

// Stretched over the whole parent.
template <typename Element>
Element& fill(SceneObject& parent, std::string name) {
  return add<Element>(parent, std::move(name), Vec2(0.0f), Vec2(1.0f), Vec2(0.0f), Vec2(0.0f));
}

}  // namespace engine::adlayout
