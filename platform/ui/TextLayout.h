#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Font.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace engine {

// One glyph to draw. Positions are in the rect's own units with the origin at its low-left
// corner, x right and y up, so (0, 0)-(size) is the whole rect.
struct GlyphQuad {
  Vec2 low{0.0f};
  Vec2 high{0.0f};
  // The atlas point drawn at (low.x, high.y) and the one at (high.x, low.y); see Glyph.
  Vec2 uvTopLeft{0.0f};
  Vec2 uvBottomRight{0.0f};
  Vec4 color{1.0f};
};

// Lays a label's text out as glyph quads: UTF-8 plain text, lines broken at '\n' and wrapped at
// spaces to the rect's width (a word wider than the rect is broken between letters), each line
// aligned left, centred or right, the block centred vertically. A line's ink stays inside the rect
// width whenever one glyph fits. Text overflowing the rect's height is kept, centred like the rest.
//
// The storage is kept between calls, so laying out text no longer than before allocates nothing.
class TextLayout {
 public:
  void layout(const RichText& text, const Font& font, Vec2 rectSize, float fontSize, TextAlignment alignment,
              Vec4 color);
  void layout(const Text& text, const Font& font) {
    layout(text.richText(), font, text.rectSize(), text.fontSize(), text.alignment(), text.color());
  }

  const std::vector<GlyphQuad>& quads() const { return quads_; }
  std::size_t lineCount() const { return lines_.size(); }

 private:
  struct PlacedChar {
    char32_t codepoint = 0;
    const Glyph* glyph = nullptr;
    Vec4 color{1.0f};
  };
  // Horizontal reach of a stretch of characters laid from pen 0: the ink's left edge (0 or less),
  // and the larger of the ink's right edge and the pen's end.
  struct Extent {
    float left = 0.0f;
    float right = 0.0f;
    float width() const { return right - left; }
  };
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    Extent extent;
  };

  void decode(const RichText& text, const Font& font, Vec4 color);
  void breakLines(float width);
  void pushLine(std::size_t begin, std::size_t end);
  std::size_t withoutTrailingSpaces(std::size_t begin, std::size_t end) const;
  // Calls visit(char, pen) for each character of [begin, end), the pen starting at 0 on the
  // line and moving by advances and kerning.
  template <typename Visit>
  void walk(std::size_t begin, std::size_t end, Visit&& visit) const;
  Extent measure(std::size_t begin, std::size_t end) const;
  void emit(Vec2 rectSize, TextAlignment alignment);

  const Font* font_ = nullptr;
  float scale_ = 1.0f;
  std::vector<PlacedChar> chars_;
  std::vector<Line> lines_;
  std::vector<GlyphQuad> quads_;
};

}  // namespace engine
