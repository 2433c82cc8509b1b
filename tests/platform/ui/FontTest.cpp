#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/Font.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

constexpr float kPixelHeight = 48.0f;
const std::filesystem::path kLatinFace = kDefaultFontFile;

bool inside(const AtlasRect& rect, const Texture& atlas) {
  return rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= atlas.width() && rect.y + rect.height <= atlas.height();
}

TEST(Font, BakesTheUiFontWithItsMetricsAndAtlas) {
  if (!std::filesystem::exists(kDefaultFontFile)) GTEST_SKIP() << kDefaultFontFile << " is not installed";
  Log log;
  const std::optional<Font> font = Font::load(kDefaultFontFile, kPixelHeight, log);
  ASSERT_TRUE(font);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_NEAR(font->ascent() - font->descent(), kPixelHeight, 0.01f);

  const Texture& atlas = font->atlas();
  ASSERT_FALSE(atlas.empty());
  for (const char32_t codepoint : {U'A', U'g', U'~', U'é', U'ß', U'ÿ'}) {
    const Glyph* glyph = font->glyph(codepoint);
    ASSERT_NE(glyph, nullptr) << static_cast<int>(codepoint);
    EXPECT_GT(glyph->advance, 0.0f);
    EXPECT_GT(glyph->atlasRect.width, 0);
    EXPECT_TRUE(inside(glyph->atlasRect, atlas));
    EXPECT_FLOAT_EQ(glyph->uvTopLeft.x, static_cast<float>(glyph->atlasRect.x) / static_cast<float>(atlas.width()));
    EXPECT_FLOAT_EQ(glyph->uvBottomRight.y, static_cast<float>(glyph->atlasRect.y + glyph->atlasRect.height) /
                                                static_cast<float>(atlas.height()));
  }
  // 'g' hangs below the baseline, 'A' sits on it and rises to about the cap height.
  EXPECT_LT(font->glyph(U'A')->bearing.y, -0.6f * font->ascent());
  EXPECT_GT(font->glyph(U'g')->bearing.y + static_cast<float>(font->glyph(U'g')->atlasRect.height), 1.0f);

  // The atlas is white with the glyph's coverage in alpha: the middle of 'l' is solid, a space is empty.
  const Glyph& ell = *font->glyph(U'l');
  const Rgba8 stem = atlas.pixel(ell.atlasRect.x + ell.atlasRect.width / 2, ell.atlasRect.y + ell.atlasRect.height / 2);
  EXPECT_EQ(stem, (Rgba8{255, 255, 255, 255}));
  EXPECT_EQ(font->glyph(U' ')->atlasRect.width, 0);
  EXPECT_GT(font->glyph(U' ')->advance, 0.0f);

  // Outside the baked set: no glyph, and text falls back to '?'.
  EXPECT_EQ(font->glyph(U'\t'), nullptr);
  EXPECT_EQ(font->glyph(U'→'), nullptr);
  EXPECT_EQ(&font->glyphOrFallback(U'→'), font->glyph(U'?'));
}

TEST(Font, KernsThePairsTheFontKerns) {
  if (!std::filesystem::exists(kDefaultFontFile)) GTEST_SKIP() << kDefaultFontFile << " is not installed";
  Log log;
  const std::optional<Font> font = Font::load(kDefaultFontFile, kPixelHeight, log);
  ASSERT_TRUE(font);
  EXPECT_LT(font->kerning(U'A', U'V'), -1.0f);
  EXPECT_LT(font->kerning(U'T', U'o'), -1.0f);
  EXPECT_EQ(font->kerning(U'l', U'l'), 0.0f);
  EXPECT_EQ(font->kerning(U'A', U'→'), 0.0f);
  // Pairs with a code point past Latin-1 kern as well, once it is baked.
  const std::array<char32_t, 3> wider{U'-', U'Ť', U'Ÿ'};
  const std::optional<Font> beyond = Font::load(std::span(&kLatinFace, 1), kPixelHeight, wider, log);
  ASSERT_TRUE(beyond);
  EXPECT_LT(beyond->kerning(U'-', U'Ť'), -1.0f);
  EXPECT_LT(beyond->kerning(U'-', U'Ÿ'), -1.0f);
  EXPECT_EQ(beyond->kerning(U'-', U'-'), 0.0f);
}

// The CJK face the game reads in the window (Debian's fonts-wqy-microhei), with the UI font behind
// it for what it lacks.
const std::filesystem::path kCjkFace = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
const std::array<std::filesystem::path, 2> kBothFaces{kCjkFace, kLatinFace};

bool overlap(const AtlasRect& a, const AtlasRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(Font, BakesWhatItIsAskedForEachFromTheFirstFaceThatHasIt) {
  if (!std::filesystem::exists(kCjkFace)) GTEST_SKIP() << kCjkFace << " is not installed";
  Log log;
  // Kana, Hangul, a Han character, Latin both faces have, a narrow no-break space only the second
  // has, and a private-use code point neither has.
  const std::vector<char32_t> asked{U'あ', U'가', U'中', U'A', U'1', U'\u202F', U'\U0010FFFD'};
  const std::optional<Font> font = Font::load(kBothFaces, kPixelHeight, asked, log);
  ASSERT_TRUE(font);
  EXPECT_TRUE(log.lines().empty());
  const std::vector<char32_t> baked(font->codepoints().begin(), font->codepoints().end());
  EXPECT_EQ(baked, (std::vector<char32_t>{U'1', U'?', U'A', U'\u202F', U'あ', U'中', U'가'}));
  for (const char32_t codepoint : {U'あ', U'가', U'中'}) {
    const Glyph* glyph = font->glyph(codepoint);
    ASSERT_NE(glyph, nullptr);
    EXPECT_GT(glyph->atlasRect.width, kPixelHeight / 2);
    EXPECT_NEAR(glyph->advance, kPixelHeight, kPixelHeight / 4);
  }
  EXPECT_EQ(font->glyph(U'B'), nullptr);
  EXPECT_EQ(&font->glyphOrFallback(U'\U0010FFFD'), font->glyph(Font::kFallback));
  // Few glyphs, the smallest atlas.
  EXPECT_EQ(font->atlas().width(), 256);
  EXPECT_EQ(font->atlas().height(), 256);

  // 'A' is the first face's, the narrow space the second's, as each face alone bakes them.
  const std::optional<Font> cjkAlone = Font::load(std::span(&kCjkFace, 1), kPixelHeight, asked, log);
  const std::optional<Font> latinAlone = Font::load(std::span(&kLatinFace, 1), kPixelHeight, asked, log);
  ASSERT_TRUE(cjkAlone && latinAlone);
  EXPECT_EQ(cjkAlone->glyph(U'\u202F'), nullptr);
  EXPECT_FLOAT_EQ(font->glyph(U'A')->advance, cjkAlone->glyph(U'A')->advance);
  EXPECT_NE(font->glyph(U'A')->advance, latinAlone->glyph(U'A')->advance);
  EXPECT_FLOAT_EQ(font->glyph(U'\u202F')->advance, latinAlone->glyph(U'\u202F')->advance);
}

TEST(Font, PacksManyGlyphsOfTwoFacesIntoOneAtlasWithoutOverlap) {
  if (!std::filesystem::exists(kCjkFace)) GTEST_SKIP() << kCjkFace << " is not installed";
  std::vector<char32_t> asked(Font::latin1().begin(), Font::latin1().end());
  for (char32_t codepoint = U'一'; codepoint < U'一' + 600; ++codepoint) asked.push_back(codepoint);
  Log log;
  const std::optional<Font> font = Font::load(kBothFaces, kPixelHeight, asked, log);
  ASSERT_TRUE(font);
  EXPECT_EQ(font->codepoints().size(), asked.size());
  const Texture& atlas = font->atlas();
  // Sized to fit, well short of the largest atlas.
  EXPECT_LT(static_cast<std::size_t>(atlas.width()) * static_cast<std::size_t>(atlas.height()), 4096u * 4096u);
  std::vector<AtlasRect> inked;
  for (const char32_t codepoint : font->codepoints()) {
    const AtlasRect rect = font->glyph(codepoint)->atlasRect;
    EXPECT_TRUE(inside(rect, atlas)) << static_cast<int>(codepoint);
    if (rect.width > 0 && rect.height > 0) inked.push_back(rect);
  }
  for (std::size_t a = 0; a < inked.size(); ++a) {
    for (std::size_t b = a + 1; b < inked.size(); ++b) ASSERT_FALSE(overlap(inked[a], inked[b])) << a << " " << b;
  }
}

TEST(Font, AFileThatIsNoUsableFontGivesNothingAndOneLineNamingIt) {
  test::TemporaryFolder folder;
  // TrueType headers whose table directory runs past the file, or names a table beyond its end.
  std::string directoryPastEnd("\x00\x01\x00\x00\x00\x10", 6);
  directoryPastEnd.resize(64, '\0');
  // The tables a font cannot do without, all placed far past the end: read, they would crash.
  std::string tablePastEnd("\x00\x01\x00\x00\x00\x07", 6);
  tablePastEnd.resize(12, '\0');
  for (const char* tag : {"cmap", "glyf", "head", "hhea", "hmtx", "loca", "maxp"}) {
    tablePastEnd += std::string(tag) + std::string("\0\0\0\0\x7f\xff\xff\x00\0\0\x01\x00", 12);
  }
  test::writeText(folder / "garbage.ttf", "this is not a font at all, just words in a file");
  test::writeText(folder / "empty.ttf", "");
  test::writeText(folder / "directory.ttf", directoryPastEnd);
  test::writeText(folder / "table.ttf", tablePastEnd);
  std::filesystem::create_directory(folder / "folder.ttf");

  struct Case {
    const char* name;
    float pixelHeight;
    const char* fault;
    LogLevel level = LogLevel::Error;
  };
  for (const Case& c :
       {Case{"missing.ttf", kPixelHeight, "font file missing"},
        Case{"garbage.ttf", kPixelHeight, "not a TrueType font"},
        Case{"empty.ttf", kPixelHeight, "not a TrueType font"},
        Case{"directory.ttf", kPixelHeight, "not a TrueType font"},
        Case{"table.ttf", kPixelHeight, "not a TrueType font"},
        // The file reader's own plain line.
        Case{"folder.ttf", kPixelHeight, "", LogLevel::Info}, Case{"garbage.ttf", 0.0f, "pixel height"}}) {
    SCOPED_TRACE(c.name);
    Log log;
    const std::filesystem::path file = folder / c.name;
    EXPECT_FALSE(Font::load(file, c.pixelHeight, log));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines().front().level, c.level);
    EXPECT_NE(log.lines().front().text.find(file.string()), std::string::npos) << log.lines().front().text;
    EXPECT_NE(log.lines().front().text.find(c.fault), std::string::npos) << log.lines().front().text;
  }
  // A second face that is missing fails the font as the first would, naming that face.
  if (!std::filesystem::exists(kDefaultFontFile)) return;
  Log log;
  const std::array<std::filesystem::path, 2> faces{kLatinFace, folder / "missing.ttf"};
  EXPECT_FALSE(Font::load(faces, kPixelHeight, Font::latin1(), log));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines().front().text, (folder / "missing.ttf").string() + ": font file missing");
}

}  // namespace
}  // namespace engine
