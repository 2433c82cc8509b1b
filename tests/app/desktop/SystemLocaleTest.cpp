/*
 * Checks app::localeLanguages against a table of environments, each served through a lookup
 * function so that no real variable has to be set.
 */
#include "app/desktop/SystemLocale.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct Case {
  std::map<std::string, std::string> environment;
  std::vector<std::string> languages;
};

TEST(SystemLocale, MessagesFollowLcAllThenLcMessagesThenLang) {
  // C and POSIX name no language yet still win: LC_ALL=POSIX hides LANG=de_DE, giving an empty
  // list.
  const Case cases[] = {
      {{{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr_FR.UTF-8"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "ja_JP.UTF-8"}}, {"ja_JP.UTF-8"}},
      {{{"LANG", "ko_KR"}, {"LC_ALL", ""}}, {"ko_KR"}},
      {{{"LANG", "C.UTF-8"}}, {}},
      {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE"}}, {}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    // Like getenv, returns null for an unset name; the pointer is into the case's map.
    const auto read = [&](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(app::localeLanguages(read), c.languages);
  }
}

}  // namespace
