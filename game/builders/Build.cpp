/*
 * Makes the small pieces that scenes are put together from: children placed and scaled in their
 * parent's space, meshes on them, and texts or images standing in the world. The world helpers
 * build two levels, a scaled canvas and an unscaled element on it, and return the element, so its
 * canvas is reached through its parent.
 */
#include "game/builders/Build.h"

#include "game/text/TranslatedText.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game::build {

engine::SceneObject& child(engine::SceneObject& parent, std::string name, engine::Vec3 localPosition,
                           engine::Vec3 localScale) {
  engine::SceneObject& made = parent.scene().create(std::move(name), &parent.transform());
  made.transform().setLocalPosition(localPosition);
  made.transform().setLocalScale(localScale);
  return made;
}

engine::SceneObject& inactiveChild(engine::SceneObject& parent, std::string name, engine::Vec3 localPosition) {
  engine::SceneObject& made = child(parent, std::move(name), localPosition);
  // Switched off before the caller gets it, so whatever the caller adds goes onto an inactive
  // object.
  made.setActive(false);
  return made;
}

// Each call adds another renderer, so call it once per object.
void addMesh(engine::SceneObject& object, const engine::MeshHandle& mesh, const engine::MaterialHandle& material) {
  auto& renderer = object.add<engine::MeshRenderer>();
  renderer.mesh = mesh;
  renderer.setMaterial(material);
}

engine::Text& worldLabel(engine::SceneObject& parent, std::string name, std::string_view key,
                         engine::Vec3 localPosition, float scale, float fontSize, engine::Vec2 size) {
  // The scale sits on the canvas alone, so sizes below are in canvas units: at 0.01, the default
  // 200 by 80 is 2 by 0.8 metres, and font size 48 is 0.48 metres.
  engine::SceneObject& canvas = child(parent, std::move(name), localPosition, engine::Vec3(scale));
  canvas.add<engine::Canvas>(engine::CanvasSpace::World).setSize(size);
  engine::SceneObject& label = child(canvas, "Text");
  auto& made = label.add<engine::Text>();
  made.setSize(size);
  made.setFontSize(fontSize);
  say(made, key);
  return made;
}

engine::Image& worldImage(engine::SceneObject& parent, std::string name, engine::Vec3 localPosition, engine::Vec2 size,
                          float scale) {
  engine::SceneObject& canvas = child(parent, std::move(name), localPosition, engine::Vec3(scale));
  canvas.add<engine::Canvas>(engine::CanvasSpace::World).setSize(size);
  auto& image = child(canvas, "Image").add<engine::Image>();
  image.setSize(size);
  return image;
}

}  // namespace game::build
