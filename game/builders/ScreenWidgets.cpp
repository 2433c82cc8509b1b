/*
 * Builds the shared screen pieces on top of build::screenElement, adding the colours, least font
 * size and starting state that the screens have in common. Texts get their words through say, from
 * a key. Popups start scaled to zero and backdrops start inactive, so whoever opens them has to
 * undo the matching state.
 */
#include "game/builders/ScreenWidgets.h"

#include <algorithm>

#include "game/Tunables.h"
#include "game/builders/Build.h"
#include "game/text/TranslatedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game::widgets {
namespace {

constexpr engine::Vec4 kRim{0.08f, 0.06f, 0.12f, 0.9f};
// Of the font size: thick enough to frame the strokes at every screen size.
constexpr float kRimShare = 0.1f;

constexpr engine::Vec4 kLightRim{0.96f, 0.96f, 0.94f, 0.9f};

}  // namespace

// The rim follows the weighted brightness of the colour the text has now, and a later setColor
// doesn't choose again. The yellow {1, 0.85, 0.2} comes to about 0.84, over 0.5, so the dark rim
// still suits it.
void outline(engine::Text& text) {
  const engine::Vec4 ink = text.color();
  const float brightness = 0.2126f * ink.x + 0.7152f * ink.y + 0.0722f * ink.z;
  text.setOutline(brightness > 0.5f ? kRim : kLightRim, text.fontSize() * kRimShare);
}

engine::Text& screenText(engine::SceneObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 offset,
                         engine::Vec2 size, std::string_view key, float fontSize) {
  auto& made = build::screenElement<engine::Text>(parent, std::move(name), anchor, offset, size);
  // A size of 48 becomes 55 here. It is set before outline, which takes the rim's width from it:
  // 55 gives 5.5.
  made.setFontSize(std::max(fontSize, kLeastFontSize));
  say(made, key);
  outline(made);
  return made;
}

engine::Text& panelText(engine::SceneObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 offset,
                        engine::Vec2 size, std::string_view key, float fontSize) {
  auto& made = build::screenElement<engine::Text>(parent, std::move(name), anchor, offset, size);
  made.setFontSize(std::max(fontSize, kLeastFontSize));
  say(made, key);
  made.setColor(tunables::kPanelInk);
  return made;
}

engine::Image& screenImage(engine::SceneObject& parent, std::string name, engine::Vec2 offset, engine::Vec2 size) {
  return build::screenElement<engine::Image>(parent, std::move(name), kCentre, offset, size);
}

engine::Image& wholeCanvas(engine::SceneObject& parent, std::string name) {
  engine::Image& made = screenImage(parent, std::move(name), {0, 0}, {0, 0});
  // With the anchors at opposite corners the size counts as an addition to the parent's, so the
  // zero size above fits it exactly.
  made.setAnchors({0, 0}, {1, 1});
  return made;
}

engine::Image& topBand(engine::SceneObject& parent, std::string name, float fromTop, float height) {
  // Offsets grow upwards, hence the minus. A band 200 tall with `fromTop` 100 touches the parent's
  // top edge.
  auto& band = build::screenElement<engine::Image>(parent, std::move(name), kTop, {0, -fromTop}, {0, height});
  band.setAnchors({0, 1}, {1, 1});
  return band;
}

engine::SceneObject& popup(engine::SceneObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 offset,
                           engine::Vec2 size, const SceneAssets& assets) {
  auto& box = build::screenElement<engine::Image>(parent, std::move(name), anchor, offset, size);
  box.setSprite(assets.sprite("panel"));
  // Only the scale hides the box; its object stays active.
  box.object().transform().setLocalScale(engine::Vec3(0.0f));
  return box.object();
}

engine::SceneObject& backdrop(engine::SceneObject& canvas, std::string name) {
  auto& panel = wholeCanvas(canvas, std::move(name));
  panel.setColor({0, 0, 0, 0.5f});
  panel.object().setActive(false);
  return panel.object();
}

engine::Button& labelledButton(engine::SceneObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 offset,
                               engine::Vec2 size, std::string_view key, const SceneAssets& assets) {
  auto& face = build::screenElement<engine::Image>(parent, std::move(name), anchor, offset, size);
  face.setSprite(assets.sprite("fill"));
  face.setColor(kButtonColour);
  // The label is the button's first child and is named "Label"; callers find it by either, so keep
  // both.
  auto& text = build::screenElement<engine::Text>(face.object(), "Label", kCentre, {0, 0}, size);
  text.setFontSize(kLeastFontSize);
  say(text, key);
  return face.object().add<engine::Button>();
}

}  // namespace game::widgets
