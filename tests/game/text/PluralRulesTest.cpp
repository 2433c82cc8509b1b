/*
 * Checks which plural category a count falls into in each listed language, and that category names
 * and values convert both ways. The expected categories sit in a table that one test walks
 * through, so a new language or edge count needs only a new row.
 */
#include "game/text/PluralRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::PluralCategory;

struct Case {
  const char* language;
  // Each pair is a count and the category it must get. Counts next to the special ones matter
  // most: 1000000 is Many in French but 1000001 is Other, and 1500000 is Other in Spanish because
  // it is not a whole number of millions.
  std::vector<std::pair<long long, PluralCategory>> counts;
};

// CLDR's integer rules: English and German tell one from the rest; French and Brazilian Portuguese
// count 0 as one too; the Romance languages (but not Portuguese's 0) have "many" for whole millions;
// Japanese, Chinese and Korean have one form.
const Case kCases[] = {
    {"en",
     {{0, PluralCategory::Other},
      {1, PluralCategory::One},
      {2, PluralCategory::Other},
      {1000000, PluralCategory::Other}}},
    {"de",
     {{0, PluralCategory::Other},
      {1, PluralCategory::One},
      {21, PluralCategory::Other},
      {1000000, PluralCategory::Other}}},
    {"fr",
     {{0, PluralCategory::One},
      {1, PluralCategory::One},
      {2, PluralCategory::Other},
      {1000000, PluralCategory::Many},
      {2000000, PluralCategory::Many},
      {1000001, PluralCategory::Other}}},
    {"pt-BR",
     {{0, PluralCategory::One}, {1, PluralCategory::One}, {2, PluralCategory::Other}, {1000000, PluralCategory::Many}}},
    {"es",
     {{0, PluralCategory::Other},
      {1, PluralCategory::One},
      {2, PluralCategory::Other},
      {1000000, PluralCategory::Many},
      {1500000, PluralCategory::Other}}},
    {"it",
     {{0, PluralCategory::Other},
      {1, PluralCategory::One},
      {11, PluralCategory::Other},
      {3000000, PluralCategory::Many}}},
    {"ja", {{0, PluralCategory::Other}, {1, PluralCategory::Other}, {1000000, PluralCategory::Other}}},
    {"zh-Hans", {{1, PluralCategory::Other}, {2, PluralCategory::Other}}},
    {"ko", {{1, PluralCategory::Other}, {2, PluralCategory::Other}}},
};

TEST(PluralRules, EachLanguageChoosesCldrsCategoryForACount) {
  for (const Case& c : kCases) {
    for (const auto& [n, expected] : c.counts) {
      EXPECT_EQ(game::pluralCategory(c.language, n), expected)
          << c.language << " " << n << " reads " << game::pluralCategoryName(game::pluralCategory(c.language, n));
    }
  }
}

TEST(PluralRules, CategoriesAreNamedAsCldrNamesThem) {
  for (const char* name : {"zero", "one", "two", "few", "many", "other"}) {
    const auto category = game::pluralCategoryNamed(name);
    // The name lookup returns an empty result for an unknown name, so the test must stop here
    // before the result is dereferenced below.
    ASSERT_TRUE(category) << name;
    EXPECT_EQ(game::pluralCategoryName(*category), name);
  }
  EXPECT_FALSE(game::pluralCategoryNamed("several"));
  // Names match by exact case, so "One" is refused although "one" is known.
  EXPECT_FALSE(game::pluralCategoryNamed("One"));
}

}  // namespace
