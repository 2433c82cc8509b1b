/*
 * Checks how a language code becomes a font choice: the ordered list of face files and the
 * characters to load from them. Three small languages stand for the language files, and a lookup
 * function stands for the host's fonts. The flag in a language's entry decides whether the host is
 * asked for a font of its own, and the characters of the flagged and unflagged languages are kept
 * apart in the results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/session/LanguageFonts.h"
#include "platform/ui/Font.h"

namespace {

using app::chooseFont;
using app::FontChoice;
using app::FontPlaces;
using app::LanguageGlyphs;

constexpr std::array<char32_t, 3> kFrench{U'é', U'œ', U'’'};
constexpr std::array<char32_t, 2> kGerman{U'ß', U'„'};
constexpr std::array<char32_t, 3> kJapanese{U'M', U'最', U'レ'};
constexpr std::array<LanguageGlyphs, 3> kLanguages{
    {{"de", false, kGerman}, {"fr", false, kFrench}, {"ja", true, kJapanese}}};

// The lookup names a file for whatever language it is asked about, so the flag in the table alone
// keeps "fr" and "de" on the Latin font.
const FontPlaces kPlaces{"latin.ttf", [](std::string_view language) { return std::string(language) + ".ttf"; }};

// The binary search needs sorted code points, which the first test checks before it calls this.
bool holds(const FontChoice& choice, char32_t codepoint) {
  return std::binary_search(choice.codepoints.begin(), choice.codepoints.end(), codepoint);
}

TEST(LanguageFonts, LatinLanguagesShareTheLatinFontWithEveryLatinGlyph) {
  const FontChoice french = chooseFont("fr", kPlaces, kLanguages);
  EXPECT_EQ(french.faces, std::vector<std::string>{"latin.ttf"});
  EXPECT_TRUE(std::is_sorted(french.codepoints.begin(), french.codepoints.end()));
  // In a sorted list equal values are neighbours, so this finds any repeat, such as é, which is
  // both in Latin-1 and in the French list.
  EXPECT_EQ(std::adjacent_find(french.codepoints.begin(), french.codepoints.end()), french.codepoints.end());
  for (const char32_t codepoint : {U'A', U'ÿ', U'œ', U'’', U'„'}) EXPECT_TRUE(holds(french, codepoint));
  EXPECT_FALSE(holds(french, U'最'));
  // German, a language without a file and no language at all are all the same choice.
  for (const char* other : {"de", "xx", ""}) EXPECT_EQ(chooseFont(other, kPlaces, kLanguages), french) << other;
}

TEST(LanguageFonts, ALanguageWithItsOwnFontPutsItBeforeTheLatinOne) {
  const FontChoice japanese = chooseFont("ja", kPlaces, kLanguages);
  EXPECT_EQ(japanese.faces, (std::vector<std::string>{"ja.ttf", "latin.ttf"}));
  for (const char32_t codepoint : {U'最', U'レ', U'M', U'œ', U'A'}) EXPECT_TRUE(holds(japanese, codepoint));
  // Of the three Japanese characters M is already in Latin-1, so 最 and レ make the two extra.
  EXPECT_EQ(japanese.codepoints.size(), chooseFont("fr", kPlaces, kLanguages).codepoints.size() + 2);

  // A host without that font draws the language in the Latin one.
  const FontPlaces latinOnly{"latin.ttf", [](std::string_view) { return std::string(); }};
  EXPECT_EQ(chooseFont("ja", latinOnly, kLanguages), chooseFont("fr", kPlaces, kLanguages));
}

TEST(LanguageFonts, WithoutLanguageFilesEveryLanguageGetsLatin1) {
  const FontChoice choice = chooseFont("ja", kPlaces, {});
  EXPECT_EQ(choice.faces, std::vector<std::string>{"latin.ttf"});
  EXPECT_EQ(choice.codepoints, std::vector<char32_t>(engine::Font::latin1().begin(), engine::Font::latin1().end()));
}

}  // namespace
