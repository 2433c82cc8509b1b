/*
 * Appends JSON to a single string, with beforeValue() deciding where commas go. Keys, values and
 * openings pass through it, and it consults afterKey_ and the top of started_, the stack of open
 * levels. Each end call must match its begin, since it pops without checking.
 */
#include "app/scenario/JsonWriter.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/core/JsonString.h"

namespace app {
namespace {

// Shortest text that reads back as the same number, with a point added where it would read as an
// integer.
template <typename Float>
std::string floatText(Float number) {
  std::string text = fmt::format("{}", number);
  // A 3.0 formatted as "3" becomes "3.0", while "1e+20" has its exponent and stays. Infinities and
  // NaN are turned away by value() before they get here.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

}  // namespace

void JsonWriter::beforeValue() {
  // key() has already placed the comma, so the one value that follows must not add another.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (started_.empty()) return;
  if (started_.back()) text_ += ", ";
  started_.back() = true;
}

JsonWriter& JsonWriter::beginObject() {
  beforeValue();
  text_ += '{';
  started_.push_back(false);
  return *this;
}

JsonWriter& JsonWriter::endObject() {
  text_ += '}';
  // For a nested object the parent's flag is on top again, already true since this one opened, so
  // the next entry gets its comma.
  started_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::beginArray() {
  beforeValue();
  text_ += '[';
  started_.push_back(false);
  return *this;
}

JsonWriter& JsonWriter::endArray() {
  text_ += ']';
  started_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
  beforeValue();
  quoted(name);
  text_ += ": ";
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
  beforeValue();
  quoted(text);
  return *this;
}

JsonWriter& JsonWriter::value(long long number) {
  beforeValue();
  text_ += fmt::format("{}", number);
  return *this;
}

JsonWriter& JsonWriter::value(unsigned long long number) {
  beforeValue();
  text_ += fmt::format("{}", number);
  return *this;
}

JsonWriter& JsonWriter::value(double number) {
  // null() calls beforeValue() itself; calling it here first as well would leave a stray comma.
  if (!std::isfinite(number)) return null();
  beforeValue();
  text_ += floatText(number);
  return *this;
}

JsonWriter& JsonWriter::value(float number) {
  if (!std::isfinite(number)) return null();
  beforeValue();
  text_ += floatText(number);
  return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
  beforeValue();
  text_ += flag ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::null() {
  beforeValue();
  text_ += "null";
  return *this;
}

void JsonWriter::quoted(std::string_view text) { engine::appendJsonString(text_, text); }

}  // namespace app
