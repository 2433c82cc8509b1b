/*
 * Checks how printable() makes any bytes readable: valid UTF-8 passes through, while control bytes
 * and malformed bytes become \x and two hex digits. A backslash is doubled, so real text cannot be
 * mistaken for such a code.
 */
#include "platform/core/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8Test, PrintableKeepsLettersAndShowsEveryOtherByteAsItsCode) {
  struct Case {
    std::string_view text;
    std::string_view shown;
  };
  // The case with a zero byte states its length, since a plain literal would end there.
  const Case cases[] = {
      {"plain text", "plain text"},
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {std::string_view("a\0b", 3), "a\\x00b"},
      {"line\nbreak\r\ttab\x1B[2J\x7F", "line\\x0Abreak\\x0D\\x09tab\\x1B[2J\\x7F"},
      {"back\\slash", "back\\\\slash"},
      {"bad \xFF byte, cut \xC3", "bad \\xFF byte, cut \\xC3"},
      {"overlong \xC0\xAF, surrogate \xED\xA0\x80", "overlong \\xC0\\xAF, surrogate \\xED\\xA0\\x80"},
  };
  for (const Case& c : cases) EXPECT_EQ(printable(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace engine
