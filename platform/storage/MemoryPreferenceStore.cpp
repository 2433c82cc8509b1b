/*
 * Keeps preferences in a map ordered by key, so entries() hands out a sorted copy without sorting.
 * Lookups compare the string_view directly and build no temporary string.
 */
#include "platform/storage/MemoryPreferenceStore.h"

namespace engine {

std::optional<PreferenceValue> MemoryPreferenceStore::value(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void MemoryPreferenceStore::store(std::string_view key, PreferenceValue value) {
  const auto found = values_.find(key);
  if (found != values_.end()) {
    found->second = value;
  } else {
    // A key not seen before needs its own string, since the caller's view may not outlive this
    // call.
    values_.emplace(std::string(key), value);
  }
}

std::vector<PreferenceEntry> MemoryPreferenceStore::entries() const {
  std::vector<PreferenceEntry> result;
  result.reserve(values_.size());
  for (const auto& [key, value] : values_) result.push_back({key, value});
  return result;
}

}  // namespace engine
