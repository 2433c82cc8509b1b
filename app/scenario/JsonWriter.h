#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// Builds one line of JSON, spaced as the dump shows it ("key": value, ...). Commas go in by
// themselves; the caller opens and closes what it starts. Floats always carry a point or an
// exponent so they read back as floats; values JSON cannot hold (infinities) are written as null.
class JsonWriter {
 public:
  JsonWriter& beginObject();
  JsonWriter& endObject();
  JsonWriter& beginArray();
  JsonWriter& endArray();
  JsonWriter& key(std::string_view name);

  JsonWriter& value(std::string_view text);
  JsonWriter& value(const char* text) { return value(std::string_view(text)); }
  JsonWriter& value(long long number);
  JsonWriter& value(int number) { return value(static_cast<long long>(number)); }
  JsonWriter& value(unsigned long long number);
  JsonWriter& value(double number);
  JsonWriter& value(float number);
  JsonWriter& value(bool flag);
  JsonWriter& null();

  const std::string& text() const { return text_; }

 private:
  void beforeValue();
  void quoted(std::string_view text);

  std::string text_;
  // Per open object or array: whether an entry has been written yet.
  std::vector<bool> started_;
  bool afterKey_ = false;
};

}  // namespace app
