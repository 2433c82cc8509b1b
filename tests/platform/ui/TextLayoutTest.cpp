/*
 * Lays out text with the real UI font and checks the resulting quads: colour, position, wrapping,
 * kerning and reuse of memory. The font is loaded once and shared by the suite, while the layout
 * belongs to the single test and is overwritten by each call. Tests are skipped where the font
 * file is not installed. Expected sizes come from the font's own metrics times font size over
 * baked height, so they do not depend on exact glyph shapes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/TextLayout.h"
#include "support/AllocationCounter.h"

namespace engine {
namespace {

constexpr float kPixelHeight = 48.0f;
// Differs from the baked height on purpose of the checks: metrics must be scaled by 40 / 48, and
// an unscaled one would show.
constexpr float kFontSize = 40.0f;
constexpr Vec4 kLabelColor{0.2f, 0.3f, 0.4f, 1.0f};
constexpr Vec4 kGreen{0.0f, 128.0f / 255.0f, 0.0f, 1.0f};
constexpr float kTolerance = 1e-3f;

struct Span {
  float left;
  float right;
  float bottom;
  float top;
};

// Starts inside out so that the first quad sets all four edges; an empty list returns it that way.
Span spanOf(const std::vector<GlyphQuad>& quads) {
  Span span{1e9f, -1e9f, 1e9f, -1e9f};
  for (const GlyphQuad& quad : quads) {
    span.left = std::min(span.left, quad.low.x);
    span.right = std::max(span.right, quad.high.x);
    span.bottom = std::min(span.bottom, quad.low.y);
    span.top = std::max(span.top, quad.high.y);
  }
  return span;
}

// Spaces and line breaks get no quad, so this is the expected quad count. It counts bytes and
// therefore fits ASCII text only.
std::size_t inkedCharacters(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return c != ' ' && c != '\n'; }));
}

class TextLayoutTest : public ::testing::Test {
 protected:
  // The log is dropped here; a font that is present but fails to load shows up in SetUp() instead.
  static void SetUpTestSuite() {
    if (!std::filesystem::exists(kDefaultFontFile)) return;
    Log log;
    font_ = Font::load(kDefaultFontFile, kPixelHeight, log);
  }
  static void TearDownTestSuite() { font_.reset(); }

  void SetUp() override {
    // A skip or failed assertion here keeps the test body from running, so the tests may
    // dereference font_ without asking.
    if (!std::filesystem::exists(kDefaultFontFile)) GTEST_SKIP() << kDefaultFontFile << " is not installed";
    ASSERT_TRUE(font_);
  }

  // Returns layout_'s own list, which the next call overwrites; read or copy what is needed before
  // laying out again.
  const std::vector<GlyphQuad>& lay(std::string_view text, Vec2 rectSize,
                                    TextAlignment alignment = TextAlignment::Left) {
    layout_.layout(RichText::parse(text), *font_, rectSize, kFontSize, alignment, kLabelColor);
    return layout_.quads();
  }

  static inline std::optional<Font> font_;
  TextLayout layout_;
};

TEST_F(TextLayoutTest, TaggedRunsTakeTheirColourAndTheRestTheLabels) {
  const auto& quads = lay("Color <Color=Green>B</Color> Complete", {1000.0f, 200.0f});
  ASSERT_EQ(quads.size(), inkedCharacters("Color B Complete"));
  for (std::size_t i = 0; i < quads.size(); ++i) {
    SCOPED_TRACE(i);
    // "Color" fills quads 0 to 4 and the space has none, so B is quad 5.
    EXPECT_EQ(quads[i].color, i == 5 ? kGreen : kLabelColor);
    if (i > 0) {
      EXPECT_GT(quads[i].low.x, quads[i - 1].low.x);
    }
  }
  const Glyph& b = *font_->glyph(U'B');
  EXPECT_EQ(quads[5].uvTopLeft, b.uvTopLeft);
  EXPECT_EQ(quads[5].uvBottomRight, b.uvBottomRight);
  const float scale = kFontSize / kPixelHeight;
  EXPECT_NEAR(quads[5].high.x - quads[5].low.x, static_cast<float>(b.atlasRect.width) * scale, kTolerance);
  EXPECT_NEAR(quads[5].high.y - quads[5].low.y, static_cast<float>(b.atlasRect.height) * scale, kTolerance);
}

TEST_F(TextLayoutTest, AlignsTheLineAndCentresItVertically) {
  const Vec2 rect{1000.0f, 200.0f};
  const float slack = 0.1f * kFontSize;  // side bearings of the first and last letters
  struct Case {
    TextAlignment alignment;
    float (*placement)(const Span&);
    float expected;
  };
  for (const Case& c : {Case{TextAlignment::Left, [](const Span& s) { return s.left; }, 0.0f},
                        Case{TextAlignment::Centre, [](const Span& s) { return (s.left + s.right) / 2; }, rect.x / 2},
                        Case{TextAlignment::Right, [](const Span& s) { return s.right; }, rect.x}}) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    const Span span = spanOf(lay("Get Black color bead", rect, c.alignment));
    EXPECT_GE(span.left, -kTolerance);
    EXPECT_LE(span.right, rect.x + kTolerance);
    // The slack is 4 units, tiny against the 500 between the placements being told apart.
    EXPECT_NEAR(c.placement(span), c.expected, slack);
    // Capitals and descenders together sit about the rect's middle.
    EXPECT_NEAR((span.bottom + span.top) / 2, rect.y / 2, 0.25f * kFontSize);
    EXPECT_EQ(layout_.lineCount(), 1u);
  }
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksOnlyWordsWiderThanTheRect) {
  // Just room for "aa": the second word goes to a line of its own, starting at the left edge.
  const float aaWidth = spanOf(lay("aa", {1000.0f, 100.0f})).right;
  // One and a half times the width of "aa" holds either word but not both with the space between.
  const auto& pair = lay("aa bb", {aaWidth * 1.5f, 200.0f});
  ASSERT_EQ(pair.size(), 4u);
  EXPECT_EQ(layout_.lineCount(), 2u);
  EXPECT_NEAR(pair[2].low.x, pair[0].low.x, 0.1f * kFontSize);
  // y grows upwards, so the first line has the larger y. Both letters rest on the baseline, which
  // makes the gap one scaled line height.
  EXPECT_NEAR(pair[0].low.y - pair[2].low.y, font_->lineHeight() * kFontSize / kPixelHeight, kTolerance);

  struct Case {
    const char* text;
    float width;
    std::size_t minLines;
  };
  // Only a minimum is given, as the exact number of lines depends on the font's widths.
  for (const Case& c : {Case{"Tap and hold to move the player around the shop floor", 300.0f, 3},
                        Case{"Supercalifragilisticexpialidocious", 120.0f, 3},
                        Case{"  leading spaces then Averyveryverylongword", 150.0f, 3}, Case{"one\ntwo", 1000.0f, 2}}) {
    for (const TextAlignment alignment : {TextAlignment::Left, TextAlignment::Centre, TextAlignment::Right}) {
      SCOPED_TRACE(testing::Message() << c.text << " / " << static_cast<int>(alignment));
      const auto& quads = lay(c.text, {c.width, 400.0f}, alignment);
      // Breaking a long word must neither lose a letter nor add one such as a hyphen.
      EXPECT_EQ(quads.size(), inkedCharacters(c.text));
      EXPECT_GE(layout_.lineCount(), c.minLines);
      for (const GlyphQuad& quad : quads) {
        EXPECT_GE(quad.low.x, -kTolerance);
        EXPECT_LE(quad.high.x, c.width + kTolerance);
      }
    }
  }
}

TEST_F(TextLayoutTest, KernedPairsSitCloserThanTheirAdvances) {
  ASSERT_LT(font_->kerning(U'A', U'V'), 0.0f);
  const float scale = kFontSize / kPixelHeight;
  const Glyph& a = *font_->glyph(U'A');
  const Glyph& v = *font_->glyph(U'V');
  const auto& quads = lay("AV", {1000.0f, 100.0f});
  ASSERT_EQ(quads.size(), 2u);
  // The distance between the two left edges without kerning: A's advance, plus V's bearing, less
  // A's own bearing, all scaled to the font size.
  const float apart = (a.advance + v.bearing.x - a.bearing.x) * scale;
  EXPECT_NEAR(quads[1].low.x - quads[0].low.x, apart + font_->kerning(U'A', U'V') * scale, kTolerance);
  EXPECT_LT(quads[1].low.x - quads[0].low.x, apart - 1.0f);
}

TEST_F(TextLayoutTest, DecodesUtf8AndDrawsUnbakedCharactersAsTheFallback) {
  const auto& quads = lay("Café →", {1000.0f, 100.0f});
  // Four letters and the fallback, with nothing for the space. Taken byte by byte the text would
  // give more, since é has two bytes in UTF-8 and the arrow three.
  ASSERT_EQ(quads.size(), 5u);
  EXPECT_EQ(quads[3].uvTopLeft, font_->glyph(U'é')->uvTopLeft);
  EXPECT_EQ(quads[4].uvTopLeft, font_->glyph(Font::kFallback)->uvTopLeft);
  // Comes last because it overwrites the list that quads refers to.
  EXPECT_TRUE(lay("", {1000.0f, 100.0f}).empty());
  EXPECT_EQ(layout_.lineCount(), 0u);
}

TEST_F(TextLayoutTest, LayingOutTheSameTextAgainAllocatesNothing) {
  // Parsed once and outside the counted stretch, so that only the layout itself is measured.
  const RichText text = RichText::parse("Color <Color=Green>B</Color> Complete, and a longer tail that wraps");
  layout_.layout(text, *font_, {300.0f, 400.0f}, kFontSize, TextAlignment::Centre, kLabelColor);
  // The first layout has grown the buffers by now. This copy allocates too, so it is made before
  // the counter starts.
  const std::vector<GlyphQuad> first = layout_.quads();
  test::AllocationCounter counter;
  layout_.layout(text, *font_, {300.0f, 400.0f}, kFontSize, TextAlignment::Centre, kLabelColor);
  EXPECT_EQ(counter.count(), 0u);
  ASSERT_EQ(layout_.quads().size(), first.size());
  EXPECT_EQ(layout_.quads().back().low, first.back().low);
}

}  // namespace
}  // namespace engine
