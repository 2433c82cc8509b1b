/*
 * Checks how a list of system language tags becomes one of the game's own language codes, and how
 * such a code survives being stored as a number and read back.
 */
#include "game/text/Languages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
  std::vector<std::string> tags;
  const char* chosen;
};

// The tags are tried in order: zh-TW finds nothing, so the next tag, ja, is chosen. When no tag
// matches, or the list is empty, the answer is en.
const Case kCases[] = {
    {{"de-CH", "en"}, "de"},
    {{"fr_CA.UTF-8"}, "fr"},
    {{"pt-PT"}, "pt-BR"},
    {{"pt_BR.UTF-8"}, "pt-BR"},
    {{"zh-CN"}, "zh-Hans"},
    {{"zh-Hans-SG"}, "zh-Hans"},
    {{"zh-TW", "ja"}, "ja"},
    {{"zh-Hant"}, "en"},
    {{"nl-NL", "es-MX"}, "es"},
    {{"ko-KR"}, "ko"},
    {{"IT"}, "it"},
    {{"sv"}, "en"},
    {{}, "en"},
    {{"C"}, "en"},
};

TEST(Languages, TheSystemsFirstLanguageTheGameHasIsChosen) {
  for (const Case& c : kCases) {
    EXPECT_EQ(game::bestLanguage(c.tags), c.chosen) << (c.tags.empty() ? "none" : c.tags.front());
  }
}

TEST(Languages, EachLanguageIsStoredAsItsOwnNumber) {
  for (const game::LanguageCode& known : game::kLanguages) {
    EXPECT_EQ(game::languageStoredAs(game::storedNumberOf(known.code)), known.code);
  }
  EXPECT_FALSE(game::languageStoredAs(0));
  EXPECT_FALSE(game::languageStoredAs(10));
  EXPECT_FALSE(game::isLanguageCode("pt"));
  EXPECT_FALSE(game::isLanguageCode("EN"));
}

}  // namespace
