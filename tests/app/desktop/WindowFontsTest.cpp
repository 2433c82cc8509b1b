/*
 * Checks that the UI font follows the language. A windowed game starts in Japanese, then switches
 * to Korean and to French, and at each step the window's font must have a glyph of the language in
 * use and lack one of another. The test is skipped where the CJK font file or the window is
 * missing.
 */
#include <gtest/gtest.h>

#include "app/session/LanguageFonts.h"
#include "game/flow/SettingsCard.h"
#include "platform/ui/Font.h"
#include "support/WindowedGame.h"

namespace {

// What each language's strings need: a katakana of "Level", a Hangul syllable, an accented letter.
constexpr char32_t kKatakana = U'レ';
constexpr char32_t kHangul = U'레';
constexpr char32_t kAccented = U'é';

bool has(const engine::Font* font, char32_t codepoint) { return font && font->glyph(codepoint) != nullptr; }

TEST(WindowFonts, TheUiFontFollowsTheLanguageFromTheStartAndAtEachSwitch) {
  if (!std::filesystem::exists(app::kCjkFontFile)) GTEST_SKIP() << app::kCjkFontFile << " is not installed";
  app::AppOptions options;
  options.lang = "ja";
  test::WindowedGame window(options);
  if (!window.ready()) GTEST_SKIP() << window.whyNot();
  const engine::Font* japanese = window.app().font();
  EXPECT_TRUE(has(japanese, kKatakana));
  // Latin stays drawable beside the language's own glyphs.
  EXPECT_TRUE(has(japanese, U'A'));
  EXPECT_FALSE(has(japanese, kHangul));

  // The font is asked of the window again after a switch; the `japanese` pointer belongs to the
  // time before it.
  ASSERT_TRUE(game::switchLanguage(window.engine().scene(), "ko"));
  EXPECT_TRUE(has(window.app().font(), kHangul));
  EXPECT_FALSE(has(window.app().font(), kKatakana));
  ASSERT_TRUE(game::switchLanguage(window.engine().scene(), "fr"));
  EXPECT_TRUE(has(window.app().font(), kAccented));
  EXPECT_FALSE(has(window.app().font(), kHangul));
  EXPECT_EQ(window.run("frames 2\n"), 0) << window.errors();
}

}  // namespace
