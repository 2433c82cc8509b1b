#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/ui/Font.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

constexpr float kPixelHeight = 48.0f;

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
}

}  // namespace
}  // namespace engine
