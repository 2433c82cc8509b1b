#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {
class Engine;
}

namespace app {

// What a player sees of the UI, as the scenario dump lists it: every visible element of the
// active screen-space canvases, top-most canvas last, in drawing order within a canvas.
struct ScreenElement {
  std::string path;  // from the scene root, "Canvas/TopPanel/Coins"
  std::string kind;  // "button", "slider", "text", "image" or "banner"
  // Screen pixels, origin top left, y down: x, y, width, height.
  engine::Vec4 rect{0.0f};
  // A text's plain text; a button's, the first label under it.
  std::string text;
};

// Visible: active in the hierarchy, on an enabled canvas, not fully transparent, of some size.
// The advert banner is one element of kind "banner" while it shows.
std::vector<ScreenElement> screenElements(engine::Engine& engine);

}  // namespace app
