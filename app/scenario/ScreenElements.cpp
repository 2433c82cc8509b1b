/*
 * Lists what the UI shows as flat records with a path, a kind, a pixel box and a text.
 * screenElements goes through the active screen-space canvases from the bottom one up and gives
 * each to one Lister, which walks its tree and appends to a shared vector, so the order of the
 * list is the order of drawing. The first matching component decides an object's kind, and its
 * children are visited whatever the object itself turned out to be.
 */
#include "app/scenario/ScreenElements.h"

#include <algorithm>

#include "platform/ads/AdBannerView.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRegistry.h"

namespace app {
namespace {

// Climbs from the node to its root, putting each parent's name in front of what it has so far.
std::string pathOf(const engine::Transform& node) {
  std::string path = node.object().name();
  for (const engine::Transform* up = node.parent(); up; up = up->parent()) path.insert(0, up->object().name() + '/');
  return path;
}

// Bounds of the rect's corners in screen pixels, flipped to origin top left.
engine::Vec4 screenRect(const engine::RectBox& rect, float screenHeight) {
  const auto corners = rect.worldCorners();
  // Both start at a real corner; starting at zero would stretch the box to the screen's origin.
  // Taking the extremes of all corners also gives an upright box around a rotated rect.
  engine::Vec2 low(corners[0]);
  engine::Vec2 high(corners[0]);
  for (const engine::Vec3& corner : corners) {
    low = glm::min(low, engine::Vec2(corner));
    high = glm::max(high, engine::Vec2(corner));
  }
  // The top edge is the highest y, measured down from the top of the screen: x from 100 to 300 and
  // y from 1700 to 1800 on a height of 1920 give {100, 120, 200, 100}.
  return {low.x, screenHeight - high.y, high.x - low.x, high.y - low.y};
}

// Searches below the node, not the node itself, and finishes one child's subtree before the next
// child. An empty text is passed over, but its children are still searched. Null when there is no
// label.
const engine::Text* firstLabel(const engine::Transform& node) {
  for (const engine::Transform* child : node.children()) {
    if (!child->object().activeInHierarchy()) continue;
    if (const auto* text = child->object().get<engine::Text>(); text && !text->plainText().empty()) return text;
    if (const engine::Text* deeper = firstLabel(*child)) return deeper;
  }
  return nullptr;
}

class Lister {
 public:
  Lister(std::vector<ScreenElement>& out, float screenHeight) : out_(out), screenHeight_(screenHeight) {}

  void canvas(const engine::Canvas& canvas) {
    // Remembered so that visit can tell this canvas's own root from a canvas nested inside it.
    canvas_ = &canvas;
    if (const auto* view = canvas.object().get<engine::AdBannerView>();
        view && view->format() == engine::AdFormat::Banner) {
      banner(canvas.transform());
      return;
    }
    visit(canvas.transform());
  }

 private:
  // The banner's panel is the advert as the player sees it, whatever it holds.
  void banner(const engine::Transform& root) {
    for (const engine::Transform* child : root.children()) {
      const auto* rect = child->object().get<engine::RectBox>();
      if (rect && child->object().activeInHierarchy()) add(*child, "banner", "", *rect);
    }
  }

  void visit(const engine::Transform& node) {
    const engine::SceneObject& object = node.object();
    // An inactive object ends the walk here, as everything under it is inactive too.
    if (!object.activeInHierarchy()) return;
    // A canvas inside another is listed in its own turn.
    if (const auto* inner = object.get<engine::Canvas>(); inner && inner != canvas_) return;
    if (const auto* rect = object.get<engine::RectBox>()) element(node, *rect);
    for (const engine::Transform* child : node.children()) visit(*child);
  }

  // The order of the tests matters: a button usually has an image on the same object and must be
  // listed as a button. A disabled button or slider falls through and is listed by its text or
  // image, if it has one. A button's label below it is also visited later and gets its own text
  // entry.
  void element(const engine::Transform& node, const engine::RectBox& rect) {
    const engine::SceneObject& object = node.object();
    if (const auto* button = object.get<engine::Button>(); button && button->isActiveAndEnabled()) {
      const engine::Text* label = object.get<engine::Text>() ? object.get<engine::Text>() : firstLabel(node);
      add(node, "button", label ? label->plainText() : "", rect);
    } else if (const auto* slider = object.get<engine::Slider>(); slider && slider->isActiveAndEnabled()) {
      add(node, "slider", "", rect);
    } else if (const auto* text = object.get<engine::Text>()) {
      if (text->color().w > 0.0f && !text->plainText().empty()) add(node, "text", text->plainText(), rect);
    } else if (const auto* image = object.get<engine::Image>()) {
      if (image->color().w > 0.0f && image->fillAmount() > 0.0f) add(node, "image", "", rect);
    } else if (const auto* raw = object.get<engine::RawImage>()) {
      if (raw->color().w > 0.0f) add(node, "image", "", rect);
    }
  }

  void add(const engine::Transform& node, const char* kind, std::string text, const engine::RectBox& rect) {
    const engine::Vec4 box = screenRect(rect, screenHeight_);
    // z and w are width and height. Written as a negation so that a size that is not a number is
    // dropped as well.
    if (!(box.z > 0.0f && box.w > 0.0f)) return;  // scaled to nothing: a closed popup
    out_.push_back({pathOf(node), kind, box, std::move(text)});
  }

  std::vector<ScreenElement>& out_;
  float screenHeight_;
  const engine::Canvas* canvas_ = nullptr;
};

}  // namespace

std::vector<ScreenElement> screenElements(engine::Engine& engine) {
  std::vector<ScreenElement> elements;
  Lister lister(elements, engine.screen().size().y);
  const std::vector<engine::Canvas*>& topFirst = engine.services().get<engine::UiRegistry>().canvasesTopFirst();
  // The registry gives the top canvas first, so it is read backwards to put the top one last.
  for (auto canvas = topFirst.rbegin(); canvas != topFirst.rend(); ++canvas) {
    if ((*canvas)->space() == engine::CanvasSpace::Screen && (*canvas)->isActiveAndEnabled()) lister.canvas(**canvas);
  }
  return elements;
}

}  // namespace app
