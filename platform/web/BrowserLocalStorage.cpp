/*
 * Reads, lists and writes the browser's local storage through small JavaScript functions. Each
 * catches what the browser throws and answers with 0, which the C++ side turns into no keys, no
 * value or false. Text found comes back as a heap copy that JsText owns until it is copied into a
 * std::string.
 */
#include "platform/web/BrowserLocalStorage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// Strings cross as UTF-8 the C side frees; access throws when the browser withholds the storage.
EM_JS(int, localStorageCount, (), {
  try {
    return window.localStorage.length;
  } catch (e) {
    return 0;
  }
});

EM_JS(char*, localStorageKey, (int index), {
  try {
    var text = window.localStorage.key(index);
    // The 0 arrives as a null pointer. An empty stored text still gets a one-byte copy, so read
    // can tell it from an absent key.
    if (text === null) return 0;
    // The length leaves out the terminator, hence the added byte: "é" is two bytes and needs
    // three.
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  } catch (e) {
    return 0;
  }
});

EM_JS(char*, localStorageRead, (const char* key, int keyLength), {
  try {
    // The length is passed along because a string_view need not end in a zero byte.
    var text = window.localStorage.getItem(UTF8ToString(key, keyLength));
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
    // setItem also throws when the storage quota is used up, which makes write return false.
    window.localStorage.setItem(UTF8ToString(key, keyLength), UTF8ToString(value, valueLength));
    return 1;
  } catch (e) {
    return 0;
  }
});

// The copies come from _malloc, so they must go back through free, not delete.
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
    // A null key, from an index past the end or a failed access, is skipped, so the result may be
    // shorter than count.
    if (const JsText key{localStorageKey(i)}) keys.emplace_back(key.get());
  }
  return keys;
}

std::optional<std::string> BrowserLocalStorage::read(std::string_view key) const {
  const JsText text{localStorageRead(key.data(), static_cast<int>(key.size()))};
  if (!text) return std::nullopt;
  return std::string(text.get());
}

bool BrowserLocalStorage::write(std::string_view key, std::string_view value) {
  return localStorageWrite(key.data(), static_cast<int>(key.size()), value.data(), static_cast<int>(value.size())) != 0;
}

}  // namespace engine
