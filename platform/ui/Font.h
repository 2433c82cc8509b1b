#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace engine {

// Where Debian's fonts-dejavu-core puts the UI font.
inline constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A glyph's place in the atlas, in atlas pixels from the top-left corner.
struct AtlasRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// One baked glyph, in pixels at the font's baked height.
struct Glyph {
  // How far the pen moves after this glyph, kerning aside.
  float advance = 0.0f;
  // From the pen on the baseline to the bitmap's top-left corner; y grows downward.
  Vec2 bearing{0.0f};
  AtlasRect atlasRect;
  // atlasRect over the atlas size; v = 0 is the atlas's first (top) row.
  Vec2 uvTopLeft{0.0f};
  Vec2 uvBottomRight{0.0f};
};

// TrueType faces baked at one pixel height into one atlas of white pixels whose alpha is the
// glyph's coverage, so a tint colours it. Only the code points asked for are baked, each from the
// first face that has it (so a second face fills in what the first lacks), the atlas as small as
// holds them; text outside that set draws the '?' glyph (see glyphOrFallback). The line metrics
// are the first face's.
class Font {
 public:
  static constexpr std::size_t kMaxFileBytes = 32u << 20;
  static constexpr float kMinPixelHeight = 4.0f;
  static constexpr float kMaxPixelHeight = 256.0f;
  static constexpr char32_t kFallback = U'?';

  // Printable ASCII and the upper half of Latin-1 (no-break space to ÿ), sorted.
  static std::span<const char32_t> latin1();

  // `codepoints` in any order; the fallback is always baked, from the first face when none has it.
  // Nothing, with one log line naming the file and the fault, when a face is missing, too large or
  // not a font, or the pixel height is outside [kMinPixelHeight, kMaxPixelHeight].
  static std::optional<Font> load(std::span<const std::filesystem::path> faces, float pixelHeight,
                                  std::span<const char32_t> codepoints, Log& log);
  // One face with latin1().
  static std::optional<Font> load(const std::filesystem::path& file, float pixelHeight, Log& log);

  float pixelHeight() const { return pixelHeight_; }
  // Above the baseline, positive.
  float ascent() const { return ascent_; }
  // Below the baseline, negative; ascent - descent is the pixel height.
  float descent() const { return descent_; }
  // From one line's baseline to the next.
  float lineHeight() const { return ascent_ - descent_ + lineGap_; }

  // Null when the code point was not baked.
  const Glyph* glyph(char32_t codepoint) const;
  // The glyph, or the fallback glyph when the code point was not baked.
  const Glyph& glyphOrFallback(char32_t codepoint) const;
  // Added to the left glyph's advance when `right` follows it; usually zero or negative. Only
  // glyphs of one face kern.
  float kerning(char32_t left, char32_t right) const;
  // The baked code points, sorted.
  std::span<const char32_t> codepoints() const { return codepoints_; }

  const Texture& atlas() const { return atlas_; }

 private:
  struct KerningPair {
    std::uint64_t pair = 0;  // left << 32 | right
    float amount = 0.0f;
  };
  static std::uint64_t pairKey(char32_t left, char32_t right) { return std::uint64_t{left} << 32 | right; }

  float pixelHeight_ = 0.0f;
  float ascent_ = 0.0f;
  float descent_ = 0.0f;
  float lineGap_ = 0.0f;
  // Sorted, each with its glyph at the same index.
  std::vector<char32_t> codepoints_;
  std::vector<Glyph> glyphs_;
  std::size_t fallback_ = 0;
  // Only the pairs that kern, sorted by pair.
  std::vector<KerningPair> kerning_;
  Texture atlas_;
};

}  // namespace engine
