/*
 * Tests the reader of the game's language files, first on small texts written in place and then on
 * the files the game ships. A read gives either a table of texts and plural forms or a fault that
 * names file, line and reason. The last test uses the same reader to hold each language file
 * against the English one.
 */
#include "game/text/LanguageFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/text/Languages.h"
#include "game/text/PluralRules.h"

namespace {

namespace fs = std::filesystem;

TEST(LanguageFile, ReadsTextsEscapesAndPluralTables) {
  const game::LanguageRead read = game::readLanguageFile("de.toml",
                                                         "# a comment\n"
                                                         "yes = \"Ja\"  # after the text\n"
                                                         "quote = \"say \\\"hi\\\"\\n\\u00E4\"\n"
                                                         "\n"
                                                         "[level_number]\n"
                                                         "one = \"Level {0}\"\n"
                                                         "other = \"Levels {0}\"\n");
  ASSERT_TRUE(read.table) << read.fault;
  EXPECT_EQ(read.table->texts.at("yes"), "Ja");
  EXPECT_EQ(read.table->texts.at("quote"), "say \"hi\"\n\u00E4");
  EXPECT_EQ(read.table->plurals.at("level_number").at(game::PluralCategory::Other), "Levels {0}");
  EXPECT_EQ(read.table->keys(), (std::vector<std::string>{"level_number", "quote", "yes"}));
}

TEST(LanguageFile, AFaultyFileIsRefusedWithItsFileLineAndFault) {
  struct Case {
    const char* text;
    const char* fault;
  };
  const Case cases[] = {
      {"yes = Ja\n", "x.toml:1: the value of \"yes\" is not a text"},
      {"yes = \"Ja\n", "x.toml:1: the text has no closing quote on its line"},
      {"a = \"1\"\nyes = \"Ja\" no\n", "x.toml:2: something after the text's closing quote"},
      {"just words\n", "x.toml:1: expected key = \"text\", the key of letters, digits, '_' and '-'"},
      {"a.b = \"1\"\n", "x.toml:1: expected key = \"text\", the key of letters, digits, '_' and '-'"},
      {"yes = \"Ja\"\nyes = \"Jo\"\n", "x.toml:2: \"yes\" is given twice"},
      {"[n]\none = \"1\"\n", "x.toml:1: [n] has no \"other\" text"},
      {"[n]\nsome = \"1\"\nother = \"2\"\n",
       "x.toml:2: \"some\" is not a plural category (zero, one, two, few, many, other)"},
      {"[n]\nother = \"1\"\n[n]\nother = \"2\"\n", "x.toml:3: \"n\" is given twice"},
      {"a = \"\\q\"\n", "x.toml:1: the escape \\q is not one of \\\" \\\\ \\n \\t \\u \\U"},
      {"a = \"\\uD800\"\n", "x.toml:1: a bad \\u escape"},
      {"a = \"\xC3\"\n", "x.toml:1: not UTF-8 text"},
  };
  for (const Case& c : cases) {
    const game::LanguageRead read = game::readLanguageFile("x.toml", c.text);
    EXPECT_FALSE(read.table) << c.text;
    EXPECT_EQ(read.fault, c.fault) << c.text;
  }
}

// Binary mode hands the reader the file's own bytes, line endings included. A file that cannot be
// opened gives an empty string.
std::string contentsOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every language has every key English has and no other, and each text that carries a number has a
// form for every category its language tells apart among the counts the game shows.
TEST(LanguageFile, EveryLanguageOfTheGameHoldsEveryKeyOfEnglish) {
  const fs::path folder = fs::path(BEADSHOP_SOURCE_DIR) / "content/lang";
  const game::LanguageRead english = game::readLanguageFile("en.toml", contentsOf(folder / "en.toml"));
  ASSERT_TRUE(english.table) << english.fault;
  // Guards the comparison below: if English were read as almost nothing, other files just as empty
  // would match it.
  EXPECT_GE(english.table->keys().size(), 50u);
  for (const game::LanguageCode& language : game::kLanguages) {
    SCOPED_TRACE(language.code);
    const fs::path file = folder / (std::string(language.code) + ".toml");
    ASSERT_TRUE(fs::exists(file));
    const game::LanguageRead read = game::readLanguageFile(file.string(), contentsOf(file));
    ASSERT_TRUE(read.table) << read.fault;
    // Equality works both ways, so an extra key fails as well as a missing one.
    EXPECT_EQ(read.table->keys(), english.table->keys());
    for (const auto& [key, text] : read.table->texts) EXPECT_FALSE(text.empty()) << key;
    for (const auto& [key, forms] : read.table->plurals) {
      // The counts are picked to fall into different categories. In Russian, for example, 1 and 21
      // take "one", 2 takes "few" and 5 takes "many"; a million has a form of its own in some
      // languages.
      for (const long long n : {0LL, 1LL, 2LL, 5LL, 21LL, 1000000LL}) {
        EXPECT_TRUE(forms.contains(game::pluralCategory(language.code, n))) << key << " for " << n;
      }
      // This covers forms that none of the counts above selects, and "one" too, where it is
      // tempting to write the number as a word.
      for (const auto& [category, text] : forms) EXPECT_NE(text.find("{0}"), std::string::npos) << key;
    }
  }
}

}  // namespace
