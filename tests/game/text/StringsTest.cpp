/*
 * Checks the lookup of the game's texts: plain texts, texts with placeholders and counted texts,
 * in a chosen language with English behind it. The fixture parses three small language files,
 * moves them into one Strings object and gives it a log, which the tests read to see which missing
 * texts were reported.
 */
#include "game/text/Strings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace {

// Parses one language file held in a string. A parse fault fails the test with its message, and an
// empty table takes the missing one's place so that the fixture can still be built.
game::Language language(const char* code, std::string_view file) {
  game::LanguageRead read = game::readLanguageFile(code, file);
  EXPECT_TRUE(read.table) << read.fault;
  return {code, read.table ? std::move(*read.table) : game::LanguageTable{}};
}

class StringsTest : public ::testing::Test {
 protected:
  StringsTest() {
    std::vector<game::Language> languages;
    languages.push_back(language("en",
                                 "yes = \"Yes\"\nonly = \"English only\"\nhint = \"Get {0} bead\"\n"
                                 "[coins]\none = \"{0} coin\"\nother = \"{0} coins\"\n"));
    // French has no "only" on purpose: the fallback test needs a key that English has and French
    // lacks.
    languages.push_back(language("fr",
                                 "yes = \"Oui\"\nhint = \"Prends une perle {0}\"\n"
                                 "[coins]\none = \"{0} pièce\"\nmany = \"{0} de pièces\"\nother = \"{0} pièces\"\n"));
    languages.push_back(
        language("ja", "yes = \"はい\"\nonly = \"日本\"\nhint = \"{0}を取る\"\n[coins]\nother = \"{0}枚\"\n"));
    strings.emplace(std::move(languages), &log);
  }

  // Counts the log lines that mention the key in double quotes; the quotes keep a longer key that
  // merely contains this one from being counted.
  long errorsAbout(std::string_view key) const {
    return std::count_if(log.lines().begin(), log.lines().end(), [&](const engine::LogLine& line) {
      return line.text.find("\"" + std::string(key) + "\"") != std::string::npos;
    });
  }

  // Strings is given this log's address, so the log is declared first and is destroyed after it.
  engine::Log log;
  std::optional<game::Strings> strings;
};

TEST_F(StringsTest, TextsReadInTheLanguageChosenWithTheirNumbersAndPlurals) {
  EXPECT_EQ(strings->language(), "en");
  EXPECT_EQ(strings->text("yes"), "Yes");
  EXPECT_EQ(strings->count("coins", 1), "1 coin");
  EXPECT_EQ(strings->count("coins", 1234), "1,234 coins");
  ASSERT_TRUE(strings->setLanguage("fr"));
  EXPECT_EQ(strings->text("yes"), "Oui");
  EXPECT_EQ(strings->format("hint", {"noire"}), "Prends une perle noire");
  EXPECT_EQ(strings->count("coins", 0), "0 pièce");
  EXPECT_EQ(strings->count("coins", 2), "2 pièces");
  // A whole million takes the French "many" form, and its number is grouped before it is put into
  // the text.
  EXPECT_EQ(strings->count("coins", 1000000), "1\u202F000\u202F000 de pièces");
  ASSERT_TRUE(strings->setLanguage("ja"));
  EXPECT_EQ(strings->count("coins", 1), "1枚");
  EXPECT_EQ(strings->nextLanguage(), "en") << "the cycle wraps round";
  // A language that was not loaded is refused and the current one stays; the empty log below shows
  // that the refusal writes no line.
  EXPECT_FALSE(strings->setLanguage("de"));
  EXPECT_EQ(strings->language(), "ja");
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(StringsTest, AKeyTheLanguageLacksReadsInEnglishWithOneLineNeverBlank) {
  ASSERT_TRUE(strings->setLanguage("fr"));
  EXPECT_EQ(strings->text("only"), "English only");
  EXPECT_EQ(strings->text("only"), "English only");
  EXPECT_EQ(errorsAbout("only"), 1) << "one line however often it is asked for";
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines().front().text, "the fr texts have no \"only\"; it shows in English");
  EXPECT_EQ(log.lines().front().level, engine::LogLevel::Error);
  EXPECT_EQ(strings->text("nowhere"), "nowhere") << "a key no language has shows as itself";
}

TEST(Strings, WithoutLanguagesEveryTextReadsAsItsKey) {
  const game::Strings none;
  EXPECT_EQ(none.language(), "en");
  EXPECT_EQ(none.text("yes"), "yes");
  // With no table there is no pattern to put the number in, so the count follows the key.
  EXPECT_EQ(none.count("level_number", 3), "level_number 3");
}

TEST(Strings, PlaceholdersPastTheArgumentsStayAsTheyAre) {
  EXPECT_EQ(game::fillPlaceholders("{1} and {0} {2}", {"a", "b"}), "b and a {2}");
  // Neither a placeholder without a number nor a brace that is never closed is an error; both are
  // copied through.
  EXPECT_EQ(game::fillPlaceholders("{x} {", {"a"}), "{x} {");
}

}  // namespace
