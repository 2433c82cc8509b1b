#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"
#include "platform/ui/TextLayout.h"

namespace engine {

class Canvas;
class FloatingJoystick;
class Font;
class Image;
class RectBox;
class SceneObject;
class Transform;
class UiRegistry;

// One corner of a UI triangle. uv is (x / width, y / height) in the texture as stored, so v = 0 is
// the texture's top row; the renderer uploads the rows as stored (top row first) and samples at uv
// to draw every picture upright.
struct UiVertex {
  Vec3 position;
  Vec2 uv;
  Vec4 color;
};
static_assert(sizeof(UiVertex) == 9 * sizeof(float), "UiVertex is 9 packed floats");

// A stretch of the vertex list drawn with one texture, as a triangle list.
struct UiDrawRun {
  const Texture* texture = nullptr;  // null: untextured colour
  std::uint32_t firstVertex = 0;
  std::uint32_t vertexCount = 0;
};

// The CPU side of UI drawing: turns the active canvases into textured, coloured triangles.
//
// Within a canvas, objects are drawn depth first in child order, so later siblings and children lie
// on top; a floating joystick that is shown lies on top of its canvas's content. A held button
// draws its image darker and its whole subtree slightly smaller about its rect's centre (the
// transforms stay as they are); a UiOpacity fades its object's subtree. An object with a Slider draws its image as a
// dim track with a fill bar of the image's colour over the slider's share of the width. Colours with zero alpha draw
// nothing, so invisible holder panels cost no triangles.
//
// The storage is kept between builds, so rebuilding a UI no larger than before allocates nothing.
class UiMesh {
 public:
  static constexpr float kPressedShade = 0.8f;
  static constexpr float kPressedScale = 0.95f;
  static constexpr float kTrackShade = 0.35f;
  static constexpr float kHandleRadiusShare = 0.45f;
  static constexpr Vec4 kJoystickBaseColor{1.0f, 1.0f, 1.0f, 0.35f};
  static constexpr Vec4 kJoystickHandleColor{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr int kDiscSide = 64;

  UiMesh();

  // Rebuilds from the active canvases of `registry`: screen canvases in screen pixels (origin
  // bottom-left, y up), lowest first; world canvases in world space, in the same order. A shown
  // joystick under no screen canvas is drawn above all of them. Without a font no text is drawn.
  void build(UiRegistry& registry, const Font* font);

  std::span<const UiVertex> vertices() const { return vertices_; }
  std::span<const UiDrawRun> screenRuns() const { return screenRuns_; }
  std::span<const UiDrawRun> worldRuns() const { return worldRuns_; }

  // White with an anti-aliased round edge in its alpha: the joystick's discs.
  const Texture& discTexture() const { return disc_; }

 private:
  // The visual-only looks of a subtree: the scaling of held buttons, p -> scale * p + offset, and
  // the opacity of faded panels.
  struct PressLook {
    float scale = 1.0f;
    Vec3 offset{0.0f};
    float opacity = 1.0f;
    Vec3 apply(Vec3 point) const { return scale * point + offset; }
    Vec4 fade(Vec4 color) const { return {Vec3(color), color.w * opacity}; }
  };
  // A rect's placement: the world point at rect-local (x, y) from its low-left corner.
  struct RectFrame {
    Vec3 origin{0.0f};
    Vec3 xUnit{0.0f};
    Vec3 yUnit{0.0f};
    Vec2 size{0.0f};
    static RectFrame of(const RectBox& rect);
    Vec3 at(Vec2 local) const { return origin + local.x * xUnit + local.y * yUnit; }
    Vec3 atShare(Vec2 share) const { return at(share * size); }
  };
  // Texture coordinates of the rect's low-left and high-right corners.
  struct UvBox {
    Vec2 lowLeft{0.0f, 1.0f};
    Vec2 highRight{1.0f, 0.0f};
    Vec2 atShare(Vec2 share) const { return lowLeft + share * (highRight - lowLeft); }
  };

  void buildCanvas(Canvas& canvas, const Font* font);
  void visit(const Transform& node, PressLook look, const Font* font);
  void drawObject(const SceneObject& object, const PressLook& look, float shade, const Font* font);
  void drawImage(const Image& image, const RectFrame& frame, const PressLook& look, float shade);
  void drawSlider(const SceneObject& object, float share, const RectFrame& frame, const PressLook& look, float shade);
  void drawText(const Text& text, const Font& font, const RectFrame& frame, const PressLook& look);
  void drawJoystick(const FloatingJoystick& joystick);
  void drawDisc(Vec2 centre, float radius, Vec4 color);

  // The rect-local box from `low` to `high`, with the given uv at its low-left and high-right.
  void quad(const Texture* texture, const RectFrame& frame, Vec2 low, Vec2 high, const UvBox& uv, Vec4 color,
            const PressLook& look);
  // Shares of the rect from `low` to `high`, uv cut to match.
  void quadShare(const Texture* texture, const RectFrame& frame, const UvBox& uv, Vec2 low, Vec2 high, Vec4 color,
                 const PressLook& look);
  // Clockwise from the top, `amount` of a turn about the centre, clipped to the rect.
  void pie(const Texture* texture, const RectFrame& frame, const UvBox& uv, float amount, Vec4 color,
           const PressLook& look);
  void triangle(const Texture* texture, const UiVertex& a, const UiVertex& b, const UiVertex& c);

  std::vector<UiVertex> vertices_;
  std::vector<UiDrawRun> screenRuns_;
  std::vector<UiDrawRun> worldRuns_;
  std::vector<UiDrawRun>* runs_ = &screenRuns_;
  bool onScreen_ = true;
  const Canvas* canvas_ = nullptr;
  // Shown joysticks met in the screen canvases this build, drawn over their canvas's content.
  std::vector<const FloatingJoystick*> joysticks_;
  TextLayout layout_;
  Texture disc_;
};

}  // namespace engine
