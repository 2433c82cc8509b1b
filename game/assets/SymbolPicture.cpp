#include "game/assets/SymbolPicture.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/ui/Font.h"

namespace game {
namespace {

constexpr int kSide = 64;
// The letter's height over the face's side, and how many pixels its strokes are made bolder by,
// so that they still show when the tile is small on the screen.
constexpr float kLetterShare = 0.75f;
constexpr int kBolder = 3;
constexpr engine::Vec3 kDarkInk{0.05f, 0.04f, 0.08f};
constexpr engine::Vec3 kLightInk{1.0f};

float luminance(engine::Vec3 srgb) {
  const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(srgb.x) + 0.7152f * linear(srgb.y) + 0.0722f * linear(srgb.z);
}

// Dark ink on a light tile, light on a dark one: whichever stands out more.
engine::Vec3 inkFor(engine::Vec3 tile) {
  const float l = luminance(tile);
  return (l + 0.05f) / (luminance(kDarkInk) + 0.05f) >= (luminance(kLightInk) + 0.05f) / (l + 0.05f) ? kDarkInk
                                                                                                     : kLightInk;
}

const engine::Font* symbolFont(engine::Log& log) {
  static const std::optional<engine::Font> font =
      engine::Font::load(engine::kDefaultFontFile, kLetterShare * kSide * 1.3f, log);
  return font ? &*font : nullptr;
}

float coverageAt(const engine::Texture& atlas, const engine::AtlasRect& rect, int x, int y) {
  if (x < 0 || y < 0 || x >= rect.width || y >= rect.height) return 0.0f;
  return static_cast<float>(atlas.pixel(rect.x + x, rect.y + y).a) / 255.0f;
}

engine::Texture draw(char letter, engine::Vec4 tile, const engine::Font* font) {
  engine::Texture face(kSide, kSide, engine::Rgba8::fromColor(tile));
  if (!font) return face;
  const engine::Glyph& glyph = font->glyphOrFallback(static_cast<unsigned char>(letter));
  const engine::AtlasRect& rect = glyph.atlasRect;
  const int left = (kSide - rect.width) / 2;
  const int top = (kSide - rect.height) / 2;
  const engine::Vec3 colour = inkFor(engine::Vec3(tile));
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      float ink = 0.0f;
      for (int dy = -kBolder; dy <= kBolder; ++dy) {
        for (int dx = -kBolder; dx <= kBolder; ++dx) {
          if (dx * dx + dy * dy <= kBolder * kBolder) {
            ink = std::max(ink, coverageAt(font->atlas(), rect, x - left + dx, y - top + dy));
          }
        }
      }
      face.setPixel(x, y, engine::Rgba8::fromColor(engine::Vec4(glm::mix(engine::Vec3(tile), colour, ink), 1.0f)));
    }
  }
  return face;
}

}  // namespace

std::shared_ptr<const engine::Texture> symbolPicture(char letter, engine::Vec4 tile, engine::Log& log) {
  struct Made {
    char letter;
    engine::Vec3 tile;
    std::shared_ptr<const engine::Texture> face;
  };
  // A few per level, made as the levels are played.
  static std::vector<Made> made;
  const engine::Vec3 colour(tile);
  for (const Made& m : made) {
    if (m.letter == letter && m.tile == colour) return m.face;
  }
  auto face = std::make_shared<const engine::Texture>(draw(letter, {colour, 1.0f}, symbolFont(log)));
  made.push_back({letter, colour, face});
  return face;
}

}  // namespace game
