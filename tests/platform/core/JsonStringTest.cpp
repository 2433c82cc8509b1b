/*
 * Checks how appendJsonString quotes text, escapes special characters and keeps its output valid
 * UTF-8 whatever bytes come in.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/JsonString.h"

namespace engine {
namespace {

std::string json(std::string_view text) {
  std::string out;
  appendJsonString(out, text);
  return out;
}

TEST(JsonString, ValidUtf8PassesAndEveryInvalidByteBecomesOneReplacementCharacter) {
  struct Case {
    const char* name;
    std::string_view text;
    std::string_view expected;  // without the quotes
  };
  const std::string_view kR = "\xEF\xBF\xBD";
  // Replacement goes byte by byte, not by sequence: the three bytes of a surrogate give three
  // characters, though they have the shape of a sequence. When adding cases, note that a C++ hex
  // escape swallows any hex digits after it, so the letter following one must not be a to f.
  const Case cases[] = {
      {"two, three and four bytes", "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xA8", "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xA8"},
      {"a path with byte 0xff", "/data/b\xFFwl", "/data/b\xEF\xBF\xBDwl"},
      {"a sequence cut short at the end", "ab\xE2\x82", "ab\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"a lone continuation byte", "\x80x", "\xEF\xBF\xBDx"},
      {"an overlong slash", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"a surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"escapes stay", "\"\\\n\x01", "\\\"\\\\\\n\\u0001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(json(c.text), "\"" + std::string(c.expected) + "\"");
  }
  EXPECT_EQ(json("\xFF"), "\"" + std::string(kR) + "\"");
}

}  // namespace
}  // namespace engine
