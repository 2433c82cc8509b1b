#include "platform/storage/PreferenceStore.h"

#include <cmath>

#include "platform/storage/MemoryPreferenceStore.h"

namespace engine {

namespace {

template <typename T>
T typedValueOr(const std::optional<PreferenceValue>& stored, T fallback) {
  if (stored) {
    if (const T* typed = std::get_if<T>(&*stored)) return *typed;
  }
  return fallback;
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::createDefault() { return std::make_unique<MemoryPreferenceStore>(); }

int PreferenceStore::getInt(std::string_view key, int fallback) const { return typedValueOr(value(key), fallback); }

float PreferenceStore::getFloat(std::string_view key, float fallback) const {
  return typedValueOr(value(key), fallback);
}

void PreferenceStore::set(std::string_view key, PreferenceValue value) {
  // SQLite turns NaN into NULL, so no store could give it back; refusing it here keeps every store alike.
  if (const float* number = std::get_if<float>(&value); number != nullptr && std::isnan(*number)) return;
  store(key, value);
}

}  // namespace engine
