#pragma once

#include <charconv>
#include <map>
#include <string>
#include <string_view>

#include "platform/storage/PreferenceStore.h"

// Reading the fields tests need out of a scenario script's dump line.
namespace test {

using Prefs = std::map<std::string, engine::PreferenceValue, std::less<>>;

// The text between the first `open` and the next `close` after it; empty when either is missing.
inline std::string_view between(std::string_view text, std::string_view open, std::string_view close) {
  const std::size_t start = text.find(open);
  if (start == std::string_view::npos) return {};
  const std::size_t from = start + open.size();
  const std::size_t end = text.find(close, from);
  return end == std::string_view::npos ? std::string_view{} : text.substr(from, end - from);
}

// A dump writes ints bare and floats with a point or an exponent.
inline engine::PreferenceValue parseNumber(std::string_view text) {
  if (text.find_first_of(".eE") != std::string_view::npos) {
    float value = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  }
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

inline Prefs dumpedPrefs(std::string_view dump) {
  Prefs prefs;
  std::string_view body = between(dump, "\"prefs\": {", "}");
  while (!body.empty()) {
    const std::size_t comma = body.find(", ");
    const std::string_view entry = body.substr(0, comma);
    const std::size_t colon = entry.find("\": ");
    prefs[std::string(entry.substr(1, colon - 1))] = parseNumber(entry.substr(colon + 3));
    body = comma == std::string_view::npos ? std::string_view{} : body.substr(comma + 2);
  }
  return prefs;
}

}  // namespace test
