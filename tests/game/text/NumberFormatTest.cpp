/*
 * Checks the exact text that numbers are written as in different languages, so a wrong separator,
 * sign or leftover zero fails the comparison.
 */
#include "game/text/NumberFormat.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* language;
  long long n;
  const char* written;
};

// As CLDR writes them: French groups with a narrow no-break space, Spanish only from five digits.
const Case kWhole[] = {
    {"en", 1234, "1,234"},      {"en", 999, "999"},           {"en", 1234567, "1,234,567"},
    {"en", -1234, "-1,234"},    {"de", 1234, "1.234"},        {"it", 1234567, "1.234.567"},
    {"pt-BR", 1234, "1.234"},   {"es", 1234, "1234"},         {"es", 12345, "12.345"},
    {"fr", 1234, "1\u202F234"}, {"fr", 100, "100"},           {"ja", 1234, "1,234"},
    {"zh-Hans", 1234, "1,234"}, {"ko", 1000000, "1,000,000"}, {"en", 0, "0"},
};

TEST(NumberFormat, WholeNumbersAreGroupedAsEachLanguageWritesThem) {
  for (const Case& c : kWhole) {
    EXPECT_EQ(game::formatWholeNumber(c.language, c.n), c.written) << c.language << " " << c.n;
  }
}

TEST(NumberFormat, DecimalsTakeTheLanguagesMarkAndDropTrailingZeros) {
  EXPECT_EQ(game::formatDecimal("en", 1.5, 2), "1.5");
  // When no decimals are left the mark goes too, so 3.00 becomes 3 and not "3.".
  EXPECT_EQ(game::formatDecimal("en", 3.0, 2), "3");
  EXPECT_EQ(game::formatDecimal("en", 1.25, 2), "1.25");
  EXPECT_EQ(game::formatDecimal("de", 1.5, 2), "1,5");
  EXPECT_EQ(game::formatDecimal("fr", 1234.5, 2), "1\u202F234,5");
  EXPECT_EQ(game::formatDecimal("ja", 2.5, 2), "2.5");
  // The float 1.2f widens to a double of about 1.20000005; rounding to two places gives 1.20, and
  // dropping the zero gives 1.2, so the float's error never shows.
  EXPECT_EQ(game::formatDecimal("en", static_cast<double>(1.2f), 2), "1.2") << "a stored float reads as written";
}

}  // namespace
