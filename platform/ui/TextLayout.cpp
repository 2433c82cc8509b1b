/*
 * Turns a label's colour runs into positioned glyph quads in three passes. First decode flattens
 * the runs into one character array, then breakLines cuts that array into index ranges with
 * measured extents, and emit places each range and writes its quads. Measuring and drawing both
 * move the pen through walk, so a line is drawn just as wide as it was measured. The passes read
 * font_ and scale_, which layout sets before them, and a line holds indices into chars_ rather
 * than copies, so chars_ must stay unchanged until emit is done.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "platform/core/Utf8.h"

namespace engine {

namespace {

bool hasInk(const Glyph& glyph) { return glyph.atlasRect.width > 0 && glyph.atlasRect.height > 0; }

}  // namespace

void TextLayout::layout(const RichText& text, const Font& font, Vec2 rectSize, float fontSize, TextAlignment alignment,
                        Vec4 color) {
  chars_.clear();
  lines_.clear();
  quads_.clear();
  // Written as a negation so that a NaN size is refused too; the lists are already empty by then.
  if (!(fontSize > 0.0f)) return;
  font_ = &font;
  scale_ = fontSize / font.pixelHeight();
  decode(text, font, color);
  breakLines(rectSize.x);
  emit(rectSize, alignment);
}

void TextLayout::decode(const RichText& text, const Font& font, Vec4 color) {
  for (const TextRun& run : text.runs()) {
    const std::string_view runText = text.textOf(run);
    const Vec4 runColor = run.color.value_or(color);
    for (std::size_t at = 0; at < runText.size();) {
      const char32_t codepoint = decodeUtf8(runText, at);
      // A newline has no glyph, and walk dereferences every glyph it meets, so breakLines must
      // keep newlines out of the ranges it pushes.
      const Glyph* glyph = codepoint == U'\n' ? nullptr : &font.glyphOrFallback(codepoint);
      chars_.push_back({codepoint, glyph, runColor});
    }
  }
}

template <typename Visit>
void TextLayout::walk(std::size_t begin, std::size_t end, Visit&& visit) const {
  float pen = 0.0f;
  for (std::size_t i = begin; i < end; ++i) {
    const PlacedChar& placed = chars_[i];
    // Kerning needs a neighbour inside the range, so a wrapped line starts at pen 0 whatever
    // character came before it.
    if (i > begin) pen += font_->kerning(chars_[i - 1].codepoint, placed.codepoint) * scale_;
    visit(placed, pen);
    pen += placed.glyph->advance * scale_;
  }
}

// With scale 0.5, a lone glyph of advance 20, bearing.x -2 and atlas width 26 has ink from -1 to
// 12 and a pen end of 10, so the extent is -1 to 12.
TextLayout::Extent TextLayout::measure(std::size_t begin, std::size_t end) const {
  Extent extent;
  float penEnd = 0.0f;
  walk(begin, end, [&](const PlacedChar& placed, float pen) {
    const Glyph& glyph = *placed.glyph;
    penEnd = pen + glyph.advance * scale_;
    extent.right = std::max(extent.right, penEnd);
    if (!hasInk(glyph)) return;
    const float inkLeft = pen + glyph.bearing.x * scale_;
    extent.left = std::min(extent.left, inkLeft);
    extent.right = std::max(extent.right, inkLeft + static_cast<float>(glyph.atlasRect.width) * scale_);
  });
  return extent;
}

std::size_t TextLayout::withoutTrailingSpaces(std::size_t begin, std::size_t end) const {
  while (end > begin && chars_[end - 1].codepoint == U' ') --end;
  return end;
}

void TextLayout::pushLine(std::size_t begin, std::size_t end) {
  end = withoutTrailingSpaces(begin, end);
  lines_.push_back({begin, end, measure(begin, end)});
}

void TextLayout::breakLines(float width) {
  const auto endsWord = [](char32_t codepoint) { return codepoint == U' ' || codepoint == U'\n'; };
  const std::size_t count = chars_.size();
  std::size_t lineStart = 0;
  std::size_t at = 0;
  while (at < count) {
    const char32_t codepoint = chars_[at].codepoint;
    if (codepoint == U'\n') {
      pushLine(lineStart, at);
      lineStart = ++at;
      continue;
    }
    if (codepoint == U' ') {
      ++at;
      continue;
    }
    std::size_t wordEnd = at;
    while (wordEnd < count && !endsWord(chars_[wordEnd].codepoint)) ++wordEnd;
    // Measured from the line's start, so the spaces and kerning before the word count towards the
    // width.
    if (measure(lineStart, wordEnd).width() <= width) {
      at = wordEnd;
      continue;
    }
    // The word is not consumed here: it becomes the start of the next line and is tested again by
    // itself.
    if (withoutTrailingSpaces(lineStart, at) > lineStart) {
      pushLine(lineStart, at);
      lineStart = at;
      continue;
    }
    if (lineStart < at) {
      // Only spaces before the word: drop them rather than break the word.
      lineStart = at;
      continue;
    }
    // The word alone is wider than the rect: keep as many letters as fit, at least one.
    std::size_t cut = at + 1;
    while (cut < wordEnd && measure(lineStart, cut + 1).width() <= width) ++cut;
    pushLine(lineStart, cut);
    lineStart = at = cut;
  }
  // Runs even when the text ends in a newline, so "a\n" has two lines, the second empty.
  if (count > 0) pushLine(lineStart, count);
}

void TextLayout::emit(Vec2 rectSize, TextAlignment alignment) {
  if (lines_.empty()) return;
  const float ascent = font_->ascent() * scale_;
  const float lineHeight = font_->lineHeight() * scale_;
  const float blockHeight =
      static_cast<float>(lines_.size() - 1) * lineHeight + (font_->ascent() - font_->descent()) * scale_;
  // With a rect 100 high, scaled ascent 30, descent -10, line height 50 and two lines, the block
  // is 90 high and the baselines fall at 65 and 15.
  float baseline = (rectSize.y + blockHeight) * 0.5f - ascent;
  for (const Line& line : lines_) {
    float left = 0.0f;
    switch (alignment) {
      case TextAlignment::Left:
        left = -line.extent.left;
        break;
      case TextAlignment::Centre:
        left = (rectSize.x - line.extent.left - line.extent.right) * 0.5f;
        break;
      case TextAlignment::Right:
        left = rectSize.x - line.extent.right;
        break;
    }
    walk(line.begin, line.end, [&](const PlacedChar& placed, float pen) {
      const Glyph& glyph = *placed.glyph;
      if (!hasInk(glyph)) return;
      GlyphQuad quad;
      quad.low.x = left + pen + glyph.bearing.x * scale_;
      quad.high.x = quad.low.x + static_cast<float>(glyph.atlasRect.width) * scale_;
      quad.high.y = baseline - glyph.bearing.y * scale_;
      quad.low.y = quad.high.y - static_cast<float>(glyph.atlasRect.height) * scale_;
      quad.uvTopLeft = glyph.uvTopLeft;
      quad.uvBottomRight = glyph.uvBottomRight;
      quad.color = placed.color;
      quads_.push_back(quad);
    });
    baseline -= lineHeight;
  }
}

}  // namespace engine
