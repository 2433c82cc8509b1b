/*
 * Reads the language files into a string table and checks what reaches the log. The good built-in
 * set must load silently, while a bad or absent German file must cost one log line and leave
 * German unselectable, with English still answering.
 */
#include "app/session/LanguageSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace {

// The built-in files, with German's replaced by `german` (or left out).
std::vector<app::LanguageFileText> withGerman(const char* german) {
  // Passing null leaves German out altogether; otherwise the replacement goes to the end of the
  // list, after the files that were kept.
  std::vector<app::LanguageFileText> files;
  for (const app::LanguageFileText& file : app::builtInLanguages()) {
    if (file.path != "content/lang/de.toml") files.push_back(file);
  }
  if (german) files.push_back({"content/lang/de.toml", german});
  return files;
}

TEST(LanguageSource, EveryBuiltInLanguageIsReadWithoutALine) {
  engine::Log log;
  const auto strings = app::loadStrings(app::builtInLanguages(), log);
  EXPECT_EQ(strings->codes(), (std::vector<std::string>{"en", "fr", "de", "es", "it", "pt-BR", "ja", "zh-Hans", "ko"}));
  EXPECT_TRUE(log.lines().empty());
}

TEST(LanguageSource, AMalformedOrMissingFileIsNamedOnceAndItsLanguageReadsEnglish) {
  struct Case {
    const char* german;
    const char* line;
  };
  // The first text breaks on its second line, where Nein has no quotes, hence the ":2:" in the
  // expected message.
  const Case cases[] = {
      {"yes = \"Ja\"\nno = Nein\n",
       "content/lang/de.toml:2: the value of \"no\" is not a text; its language reads English"},
      {nullptr, "content/lang/de.toml: no such language file; its language reads English"},
  };
  for (const Case& c : cases) {
    engine::Log log;
    const auto strings = app::loadStrings(withGerman(c.german), log);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines().front().text, c.line);
    // The refused switch leaves the current language as it was, so "yes" still gives the English
    // text.
    EXPECT_FALSE(strings->setLanguage("de"));
    EXPECT_EQ(strings->language(), "en");
    EXPECT_EQ(strings->text("yes"), "Yes");
  }
}

}  // namespace
