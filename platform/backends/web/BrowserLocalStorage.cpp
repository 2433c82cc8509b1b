#include "platform/backends/web/BrowserLocalStorage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// The page scripts below are JavaScript, which the C++ layout would break.
// clang-format off
// Strings cross as UTF-8 the C side frees; access throws when the browser withholds the storage.
EM_JS(int, localStorageCount, (), {
  try {
    return window.localStorage.length;
  } catch (e) {
    return 0;
  }
});

// The value stored under `key`, or with no key the name of entry `index`; null when there is none.
EM_JS(char*, localStorageText, (const char* key, int keyLength, int index), {
  try {
    var storage = window.localStorage;
    var text = key ? storage.getItem(UTF8ToString(key, keyLength)) : storage.key(index);
    if (text === null) return 0;
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, localStorageWrite, (const char* key, int keyLength, const char* value, int valueLength), {
  try {
    window.localStorage.setItem(UTF8ToString(key, keyLength), UTF8ToString(value, valueLength));
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on

struct Free {
  void operator()(char* text) const { std::free(text); }
};
using JsText = std::unique_ptr<char, Free>;

}  // namespace

namespace engine {

std::vector<std::string> BrowserLocalStorage::keys() const {
  std::vector<std::string> keys;
  const int count = localStorageCount();
  keys.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    if (const JsText key{localStorageText(nullptr, 0, i)}) keys.emplace_back(key.get());
  }
  return keys;
}

std::optional<std::string> BrowserLocalStorage::read(std::string_view key) const {
  // An empty key still names an entry, so it must not read as "no key".
  static constexpr char kEmpty[] = "";
  const JsText text{localStorageText(key.empty() ? kEmpty : key.data(), static_cast<int>(key.size()), 0)};
  if (!text) return std::nullopt;
  return std::string(text.get());
}

bool BrowserLocalStorage::write(std::string_view key, std::string_view value) {
  return localStorageWrite(key.data(), static_cast<int>(key.size()), value.data(), static_cast<int>(value.size())) != 0;
}

}  // namespace engine
