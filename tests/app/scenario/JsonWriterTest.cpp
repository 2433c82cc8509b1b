/*
 * Pins the exact text app::JsonWriter builds from chained calls: separators and nesting, string
 * escapes and the form of numbers. The tests compare the whole text, so even a changed space
 * fails.
 */
#include <gtest/gtest.h>

#include <limits>

#include "app/scenario/JsonWriter.h"

namespace {

TEST(JsonWriter, SeparatesEntriesAndNestsAsTheDumpShows) {
  app::JsonWriter json;
  json.beginObject();
  json.key("a").value(1);
  json.key("b").beginArray().value(true).null().beginObject().endObject().beginArray().endArray().endArray();
  json.key("c").beginObject().key("d").value("x").endObject();
  json.endObject();
  EXPECT_EQ(json.text(), R"({"a": 1, "b": [true, null, {}, []], "c": {"d": "x"}})");
}

TEST(JsonWriter, EscapesQuotesBackslashesAndControlCharacters) {
  app::JsonWriter json;
  // The two bytes of the UTF-8 letter at the end pass through unescaped.
  json.beginArray().value("say \"hi\"\\ \n\t\r\x01\x1f end\xc3\xa9").endArray();
  EXPECT_EQ(json.text(), "[\"say \\\"hi\\\"\\\\ \\n\\t\\r\\u0001\\u001f end\xc3\xa9\"]");
}

TEST(JsonWriter, FloatsKeepAPointAndNumbersJsonCannotHoldAreNull) {
  app::JsonWriter json;
  // 0.35f must print as 0.35, without the extra digits of its widening to double.
  json.beginArray()
      .value(3.0f)
      .value(0.35f)
      .value(-2.5)
      .value(1e20f)
      .value(std::numeric_limits<float>::infinity())
      .value(std::numeric_limits<double>::quiet_NaN())
      .value(-7)
      .value(18446744073709551615ull)
      .endArray();
  EXPECT_EQ(json.text(), "[3.0, 0.35, -2.5, 1e+20, null, null, -7, 18446744073709551615]");
}

}  // namespace
