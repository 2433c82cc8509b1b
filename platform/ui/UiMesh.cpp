/*
 * Walks the canvases and writes their triangles into one vertex list, cut into runs wherever the
 * texture changes. The build makes a screen pass and then a world pass, with runs_ and onScreen_
 * telling the shared drawing code which list to extend and whether to collect joysticks. Within a
 * canvas, visit descends the object tree, handing press scaling and opacity down by value, and
 * drawObject picks one kind of picture per object. Every shape ends in triangle, so the order of
 * calls is the paint order. Runs hold plain texture pointers, so the textures must outlive the use
 * of the runs.
 */
#include "platform/ui/UiMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiOpacity.h"
#include "platform/ui/UiRegistry.h"

namespace engine {

namespace {

// Alpha is left alone, so a shaded colour gets darker but no more transparent.
Vec4 shaded(Vec4 color, float shade) { return {Vec3(color) * shade, color.w}; }

Texture makeDisc(int side) {
  Texture disc(side, side, Rgba8{255, 255, 255, 0});
  const float centre = static_cast<float>(side) / 2.0f;
  const float radius = centre - 1.0f;  // a pixel of margin keeps the edge off the border
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const Vec2 offset = Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - centre;
      // Coverage falls from 1 to 0 across one pixel around the radius. For side 64 the radius is
      // 31: a pixel centre 30.5 away is opaque, one at 31 is half covered and one at 31.5 is
      // clear.
      const float coverage = std::clamp(radius - glm::length(offset) + 0.5f, 0.0f, 1.0f);
      disc.setPixel(x, y, Rgba8::fromColor({1.0f, 1.0f, 1.0f, coverage}));
    }
  }
  return disc;
}

// Where the ray from the centre of the unit rect at `angle` (radians clockwise from the top) leaves
// it, as a share of the rect.
Vec2 edgeShare(float angle) {
  const Vec2 direction{std::sin(angle), std::cos(angle)};
  // Dividing by the larger component stretches the ray until it meets the nearest side, half a
  // rect away. At 45 degrees it ends in the corner (1, 1), at 90 degrees in (1, 0.5).
  const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
  return Vec2(0.5f) + reach * direction;
}

}  // namespace

UiMesh::RectFrame UiMesh::RectFrame::of(const RectBox& rect) {
  const Vec2 size = rect.rectSize();
  // The rect's local origin is its pivot, so a 200 by 100 rect with a centred pivot has its low
  // corner at (-100, -50).
  const Vec2 low = -rect.pivot() * size;
  const Mat4& toWorld = rect.transform().localToWorld();
  // The matrix's first two columns are the world steps for one local unit along x and y, so the
  // frame carries the object's rotation and scale.
  return {rect.transform().transformPoint(Vec3(low, 0.0f)), Vec3(toWorld[0]), Vec3(toWorld[1]), size};
}

UiMesh::UiMesh() : disc_(makeDisc(kDiscSide)) {}

void UiMesh::build(UiRegistry& registry, const Font* font) {
  vertices_.clear();
  screenRuns_.clear();
  worldRuns_.clear();
  joysticks_.clear();
  const std::vector<Canvas*>& topFirst = registry.canvasesTopFirst();

  runs_ = &screenRuns_;
  onScreen_ = true;
  // The list is top-most first, so it is read backwards to paint the lowest canvas first and let
  // later ones cover it.
  for (auto canvas = topFirst.rbegin(); canvas != topFirst.rend(); ++canvas) {
    if ((*canvas)->space() == CanvasSpace::Screen) buildCanvas(**canvas, font);
  }
  const FloatingJoystick* loose = registry.joystick();
  // The search keeps a joystick already drawn with its canvas from being drawn twice. This has to
  // happen before runs_ turns to the world list, as joystick discs are laid out in screen pixels.
  if (loose && loose->isActiveAndEnabled() && loose->shown() &&
      std::find(joysticks_.begin(), joysticks_.end(), loose) == joysticks_.end()) {
    drawJoystick(*loose);
  }

  runs_ = &worldRuns_;
  onScreen_ = false;
  for (auto canvas = topFirst.rbegin(); canvas != topFirst.rend(); ++canvas) {
    if ((*canvas)->space() == CanvasSpace::World) buildCanvas(**canvas, font);
  }
}

void UiMesh::buildCanvas(Canvas& canvas, const Font* font) {
  if (!canvas.isActiveAndEnabled()) return;
  // Set before the walk, because visit compares each canvas it meets with this one to tell the
  // root from a nested canvas.
  canvas_ = &canvas;
  // The list grows over the whole build, since the loose joystick check needs all of it; this
  // index marks where the current canvas's own joysticks begin.
  const std::size_t firstJoystick = joysticks_.size();
  visit(canvas.transform(), PressLook{}, font);
  for (std::size_t i = firstJoystick; i < joysticks_.size(); ++i) drawJoystick(*joysticks_[i]);
}

void UiMesh::visit(const Transform& node, PressLook look, const Font* font) {
  const SceneObject& object = node.object();
  if (!object.activeInHierarchy()) return;
  // A canvas inside another draws in its own turn.
  const Canvas* canvas = object.get<Canvas>();
  if (canvas && canvas != canvas_) return;
  if (const UiOpacity* faded = object.get<UiOpacity>()) {
    // Nested opacities multiply: 0.5 inside 0.5 leaves 0.25. At zero the walk goes no deeper.
    look.opacity *= faded->opacity;
    if (look.opacity <= 0.0f) return;
  }

  if (onScreen_) {
    const FloatingJoystick* joystick = object.get<FloatingJoystick>();
    if (joystick && joystick->isActiveAndEnabled() && joystick->shown()) joysticks_.push_back(joystick);
  }
  // Kept apart from the look because it is not inherited: children of a held button shrink with it
  // but keep their own colours.
  float shade = 1.0f;
  const Button* button = object.get<Button>();
  const RectBox* rect = object.get<RectBox>();
  if (button && button->held() && rect) {
    const Vec3 centre = RectFrame::of(*rect).atShare(Vec2(0.5f));
    // Scaling about the centre, then by the looks of held buttons above.
    look.offset += look.scale * (1.0f - kPressedScale) * centre;
    // Comes after the offset, which needs the scale from above. From a fresh look with the centre
    // at x = 100, the offset becomes 5 and the scale 0.95, so x = 100 stays put and x = 200 moves
    // to 195.
    look.scale *= kPressedScale;
    shade = kPressedShade;
  }
  drawObject(object, look, shade, font);
  for (const Transform* child : node.children()) visit(*child, look, font);
}

void UiMesh::drawObject(const SceneObject& object, const PressLook& look, float shade, const Font* font) {
  const RectBox* rect = object.get<RectBox>();
  if (!rect) return;
  const RectFrame frame = RectFrame::of(*rect);
  // Tested before Image because a slider draws the image on its own object as track and fill. A
  // disabled slider falls through, and the image is drawn as an ordinary one.
  if (const Slider* slider = object.get<Slider>(); slider && slider->isActiveAndEnabled()) {
    drawSlider(object, slider->normalizedValue(), frame, look, shade);
  } else if (const Image* image = object.get<Image>()) {
    drawImage(*image, frame, look, shade);
  } else if (const RawImage* raw = object.get<RawImage>()) {
    if (raw->color().w > 0.0f) {
      quadShare(raw->texture().get(), frame, UvBox{}, Vec2(0.0f), Vec2(1.0f), raw->color(), look);
    }
  } else if (const Text* text = object.get<Text>(); text && font) {
    drawText(*text, *font, frame, look);
  }
}

namespace {

struct SpriteLook {
  const Texture* texture = nullptr;
  Vec2 lowLeft{0.0f};
  Vec2 highRight{0.0f};
};

SpriteLook lookOf(const SpriteHandle& sprite) {
  // A null texture makes the caller draw plain colour, so an image without a usable sprite still
  // fills its rect.
  if (!sprite || !sprite->texture || sprite->texture->empty()) return {};
  const Texture& texture = *sprite->texture;
  const Vec2 side(static_cast<float>(texture.width()), static_cast<float>(texture.height()));
  const Sprite::Rect& rect = sprite->rect;
  // Sprite rects count rows from the top, so the low edge is at y + height. A 32 by 32 rect at
  // (32, 0) in a 64 by 64 texture gives a low-left of (0.5, 0.5) and a high-right of (1, 0).
  return {&texture, Vec2(static_cast<float>(rect.x), static_cast<float>(rect.y + rect.height)) / side,
          Vec2(static_cast<float>(rect.x + rect.width), static_cast<float>(rect.y)) / side};
}

}  // namespace

void UiMesh::drawImage(const Image& image, const RectFrame& frame, const PressLook& look, float shade) {
  const Vec4 color = shaded(image.color(), shade);
  // The fill amount matters only with a fill method; with None, an amount of 0 still draws the
  // full image.
  if (color.w <= 0.0f || (image.fillAmount() <= 0.0f && image.fillMethod() != FillMethod::None)) return;
  const SpriteLook sprite = lookOf(image.sprite());
  const UvBox uv{sprite.lowLeft, sprite.highRight};
  switch (image.fillMethod()) {
    case FillMethod::None:
      quadShare(sprite.texture, frame, uv, Vec2(0.0f), Vec2(1.0f), color, look);
      break;
    case FillMethod::Horizontal:
      // The picture is cropped, not squeezed: an amount of 0.25 on a rect 200 wide draws 50 units
      // showing the left quarter of the sprite.
      quadShare(sprite.texture, frame, uv, Vec2(0.0f), Vec2(image.fillAmount(), 1.0f), color, look);
      break;
    case FillMethod::Radial:
      pie(sprite.texture, frame, uv, image.fillAmount(), color, look);
      break;
  }
}

void UiMesh::drawSlider(const SceneObject& object, float share, const RectFrame& frame, const PressLook& look,
                        float shade) {
  const Image* image = object.get<Image>();
  const Vec4 color = shaded(image ? image->color() : Vec4(1.0f), shade);
  if (color.w <= 0.0f) return;
  const SpriteLook sprite = lookOf(image ? image->sprite() : SpriteHandle{});
  const UvBox uv{sprite.lowLeft, sprite.highRight};
  // The track spans the full width and goes first, so the fill lies over it. On a held button both
  // shades apply, giving the track 0.8 * 0.35 = 0.28 of the image's colour.
  quadShare(sprite.texture, frame, uv, Vec2(0.0f), Vec2(1.0f), shaded(color, kTrackShade), look);
  if (share > 0.0f) quadShare(sprite.texture, frame, uv, Vec2(0.0f), Vec2(share, 1.0f), color, look);
}

void UiMesh::drawText(const Text& text, const Font& font, const RectFrame& frame, const PressLook& look) {
  if (text.plainText().empty()) return;
  layout_.layout(text, font);
  const float rim = text.outlineWidth();
  if (rim > 0.0f && text.outlineColor().w > 0.0f) {
    // The glyphs drawn in the rim's colour at eight offsets around their place.
    constexpr float kDiagonal = 0.7071f;
    // Each offset is about one unit long, so the copies sit on a circle of the rim's width: for a
    // width of 2, a diagonal copy moves about 1.41 along both axes.
    const Vec2 offsets[] = {{1, 0},
                            {-1, 0},
                            {0, 1},
                            {0, -1},
                            {kDiagonal, kDiagonal},
                            {-kDiagonal, kDiagonal},
                            {kDiagonal, -kDiagonal},
                            {-kDiagonal, -kDiagonal}};
    // All rims are drawn before any letter's face; in a single loop, a letter's rim could cover
    // the face of the one before it.
    for (const GlyphQuad& glyph : layout_.quads()) {
      if (glyph.color.w <= 0.0f) continue;
      // Glyphs give their top-left and bottom-right uv while UvBox wants low-left and high-right,
      // so the v values trade places.
      const UvBox uv{{glyph.uvTopLeft.x, glyph.uvBottomRight.y}, {glyph.uvBottomRight.x, glyph.uvTopLeft.y}};
      // The run's alpha scales the rim's, so half-transparent letters get an equally weakened rim.
      const Vec4 color{Vec3(text.outlineColor()), text.outlineColor().w * glyph.color.w};
      for (const Vec2 offset : offsets) {
        quad(&font.atlas(), frame, glyph.low + rim * offset, glyph.high + rim * offset, uv, color, look);
      }
    }
  }
  for (const GlyphQuad& glyph : layout_.quads()) {
    if (glyph.color.w <= 0.0f) continue;
    const UvBox uv{{glyph.uvTopLeft.x, glyph.uvBottomRight.y}, {glyph.uvBottomRight.x, glyph.uvTopLeft.y}};
    quad(&font.atlas(), frame, glyph.low, glyph.high, uv, glyph.color, look);
  }
}

void UiMesh::drawJoystick(const FloatingJoystick& joystick) {
  // The base goes first so that the handle lies on it. With a handle range of 100 the base has
  // radius 100 and the handle 45.
  drawDisc(joystick.centre(), joystick.handleRange(), kJoystickBaseColor);
  drawDisc(joystick.centre() + joystick.handleOffset(), kHandleRadiusShare * joystick.handleRange(),
           kJoystickHandleColor);
}

void UiMesh::drawDisc(Vec2 centre, float radius, Vec4 color) {
  const RectFrame frame{Vec3(centre - radius, 0.0f), Vec3(1.0f, 0.0f, 0.0f), Vec3(0.0f, 1.0f, 0.0f),
                        Vec2(2.0f * radius)};
  quadShare(&disc_, frame, UvBox{}, Vec2(0.0f), Vec2(1.0f), color, PressLook{});
}

void UiMesh::quad(const Texture* texture, const RectFrame& frame, Vec2 low, Vec2 high, const UvBox& uv, Vec4 color,
                  const PressLook& look) {
  auto corner = [&](Vec2 local, Vec2 uvAt) { return UiVertex{look.apply(frame.at(local)), uvAt, look.fade(color)}; };
  const UiVertex lowLeft = corner(low, uv.lowLeft);
  const UiVertex lowRight = corner({high.x, low.y}, {uv.highRight.x, uv.lowLeft.y});
  const UiVertex highRight = corner(high, uv.highRight);
  const UiVertex highLeft = corner({low.x, high.y}, {uv.lowLeft.x, uv.highRight.y});
  // Both triangles share the low-left to high-right diagonal and run counterclockwise in the
  // rect's own x-right, y-up plane.
  triangle(texture, lowLeft, lowRight, highRight);
  triangle(texture, lowLeft, highRight, highLeft);
}

void UiMesh::quadShare(const Texture* texture, const RectFrame& frame, const UvBox& uv, Vec2 low, Vec2 high, Vec4 color,
                       const PressLook& look) {
  quad(texture, frame, low * frame.size, high * frame.size, UvBox{uv.atShare(low), uv.atShare(high)}, color, look);
}

void UiMesh::pie(const Texture* texture, const RectFrame& frame, const UvBox& uv, float amount, Vec4 color,
                 const PressLook& look) {
  constexpr float kQuarter = std::numbers::pi_v<float> / 2.0f;
  // Between these angles the edge the ray leaves by stays the same, so each slice is one triangle.
  constexpr std::array<float, 6> kSliceEdges{
      0.0f, 0.5f * kQuarter, 1.5f * kQuarter, 2.5f * kQuarter, 3.5f * kQuarter, 4.0f * kQuarter};
  auto vertex = [&](Vec2 share) {
    return UiVertex{look.apply(frame.atShare(share)), uv.atShare(share), look.fade(color)};
  };
  const float end = amount * 4.0f * kQuarter;
  const UiVertex centre = vertex(Vec2(0.5f));
  // An amount of 0.25 ends at 90 degrees and gives two triangles, 0 to 45 and 45 to 90; a full
  // turn gives five. The last slice edge also caps amounts above 1.
  for (std::size_t i = 0; i + 1 < kSliceEdges.size() && kSliceEdges[i] < end; ++i) {
    const float to = std::min(kSliceEdges[i + 1], end);
    // The later angle comes first because angles grow clockwise, which gives the slices the same
    // winding as quad.
    triangle(texture, centre, vertex(edgeShare(to)), vertex(edgeShare(kSliceEdges[i])));
  }
}

void UiMesh::triangle(const Texture* texture, const UiVertex& a, const UiVertex& b, const UiVertex& c) {
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  vertices_.push_back(a);
  vertices_.push_back(b);
  vertices_.push_back(c);
  if (!runs_->empty()) {
    UiDrawRun& last = runs_->back();
    // Only the latest run may grow, which preserves paint order: triangles with textures A, A, B,
    // A become runs of 6, 3 and 3 vertices. Untextured triangles join up in the same way, as null
    // equals null.
    if (last.texture == texture && last.firstVertex + last.vertexCount == first) {
      last.vertexCount += 3;
      return;
    }
  }
  runs_->push_back({texture, first, 3});
}

}  // namespace engine
