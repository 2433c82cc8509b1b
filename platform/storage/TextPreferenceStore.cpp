/*
 * Mirrors preferences between a text key-value storage and cache_. The constructor's load()
 * decodes what the storage holds under the prefix into cache_, and store() then updates cache_
 * before writing the encoded text through. A tag in the text carries the type, so an int and a
 * float of equal value stay distinct.
 */
#include "platform/storage/TextPreferenceStore.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

constexpr std::string_view kIntTag = "int:";
constexpr std::string_view kFloatTag = "float:";
constexpr std::size_t kFloatHexDigits = 8;

// The whole of `text` as a number in `base`, or nothing.
template <typename Number>
std::optional<Number> wholeNumber(std::string_view text, int base) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, base);
  // Stopping before the end rejects trailing characters, as in "12x"; an out-of-range number such
  // as 2147483648 for an int sets the error.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return number;
}

// std::bit_cast is missing from the browser build's library.
template <typename To, typename From>
To bitsAs(From from) {
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof(To));
  return to;
}

}  // namespace

TextPreferenceStore::TextPreferenceStore(std::unique_ptr<TextStorage> storage, std::string prefix,
                                         std::string storageName, Log& log)
    : storage_(std::move(storage)), prefix_(std::move(prefix)), storageName_(std::move(storageName)), log_(log) {
  load();
}

// A float is written as its bit pattern, so it comes back exactly: 1.5f becomes "float:3fc00000",
// while the int -7 becomes "int:-7".
std::string TextPreferenceStore::encode(PreferenceValue value) {
  if (const int* number = std::get_if<int>(&value)) return fmt::format("{}{}", kIntTag, *number);
  return fmt::format("{}{:08x}", kFloatTag, bitsAs<std::uint32_t>(std::get<float>(value)));
}

std::optional<PreferenceValue> TextPreferenceStore::decode(std::string_view text) {
  if (text.starts_with(kIntTag)) {
    const std::string_view digits = text.substr(kIntTag.size());
    // from_chars takes no '+', and a leading '-' is its own; anything else is not ours.
    if (const auto number = wholeNumber<int>(digits, 10)) return *number;
    return std::nullopt;
  }
  if (!text.starts_with(kFloatTag)) return std::nullopt;
  const std::string_view digits = text.substr(kFloatTag.size());
  if (digits.size() != kFloatHexDigits || digits.front() == '-') return std::nullopt;
  const auto bits = wholeNumber<std::uint32_t>(digits, 16);
  if (!bits) return std::nullopt;
  const float number = bitsAs<float>(*bits);
  // Bits such as 7fc00000 form a NaN, which is no preference value; returning nothing lets load()
  // count the entry as skipped.
  if (std::isnan(number)) return std::nullopt;
  return number;
}

void TextPreferenceStore::load() {
  int skipped = 0;
  std::string firstSkippedKey;
  for (const std::string& fullKey : storage_->keys()) {
    // Keys without the prefix belong to something else and are not counted as skipped.
    if (!fullKey.starts_with(prefix_)) continue;
    const std::string_view key = std::string_view(fullKey).substr(prefix_.size());
    const std::optional<std::string> text = storage_->read(fullKey);
    const std::optional<PreferenceValue> value = text ? decode(*text) : std::nullopt;
    if (value) {
      cache_.set(key, *value);
    } else if (skipped++ == 0) {
      firstSkippedKey = fullKey;
    }
  }
  if (skipped > 0) {
    log_.error(fmt::format("{}: skipped {} preference values holding no 32-bit int or float (first: '{}')",
                           storageName_, skipped, firstSkippedKey));
  }
}

void TextPreferenceStore::store(std::string_view key, PreferenceValue value) {
  // Callers may set a preference every frame; an unchanged value needs no write.
  if (!writesFailing_ && cache_.value(key) == value) return;
  cache_.set(key, value);
  const std::string fullKey = prefix_ + std::string(key);
  const bool failed = !storage_->write(fullKey, encode(value));
  if (failed && !writesFailing_) {
    log_.error(fmt::format("{}: could not save preference '{}'; it is kept for this run only", storageName_, fullKey));
  }
  // Only the first of several failures in a row is logged; a successful write clears the flag, so
  // a later failure is reported again.
  writesFailing_ = failed;
}

}  // namespace engine
