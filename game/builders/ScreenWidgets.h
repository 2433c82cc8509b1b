#pragma once

#include <string>
#include <string_view>

#include "game/assets/SceneAssets.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The screen pieces every screen builder uses, in reference units, so that texts read and
// buttons look and size alike on every screen.
namespace game::widgets {

inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vec2 kTop{0.5f, 1.0f};
inline constexpr engine::Vec2 kBottom{0.5f, 0.0f};
// A button a finger hits on any phone: 44 CSS pixels where the canvas is narrowest.
inline constexpr float kButtonHeight = 150.0f;
inline constexpr engine::Vec4 kButtonColour{0.09f, 0.38f, 0.72f, 1.0f};
// The least size of a text on the screen: 18 pixels at 100 dpi where the canvas is narrowest (1080
// units across 360 CSS pixels), with a little to spare. A smaller size asked for is raised to it.
inline constexpr float kLeastFontSize = 55.0f;

// A rim that sets text of `ink` off from anything behind it: dark round light ink, light round dark.
void outline(engine::Text& text);

// The texts are keys of the strings, shown in the language chosen and written again when it changes.
//
// White text with a dark rim, which reads over the 3D view whatever lies behind it.
engine::Text& screenText(engine::SceneObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 offset,
                         engine::Vec2 size, std::string_view key, float fontSize = 48.0f);
// Dark text for the light popups and cards.
engine::Text& panelText(engine::SceneObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 offset,
                        engine::Vec2 size, std::string_view key, float fontSize = 48.0f);
// An image at `offset` from its parent's centre.
engine::Image& screenImage(engine::SceneObject& parent, std::string name, engine::Vec2 offset, engine::Vec2 size);
// An image over the whole of its parent, whatever the screen's shape.
engine::Image& wholeCanvas(engine::SceneObject& parent, std::string name);
// An image across the whole width of its parent, `height` tall, its centre `fromTop` below the top.
engine::Image& topBand(engine::SceneObject& parent, std::string name, float fromTop, float height);
// A light popup box, closed (scaled to nothing) until it opens.
engine::SceneObject& popup(engine::SceneObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 offset,
                           engine::Vec2 size, const SceneAssets& assets);
// A dimmed panel over the whole canvas, inactive at load, that holds a popup.
engine::SceneObject& backdrop(engine::SceneObject& canvas, std::string name);
// A blue button with a white label.
engine::Button& labelledButton(engine::SceneObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 offset,
                               engine::Vec2 size, std::string_view key, const SceneAssets& assets);

}  // namespace game::widgets
