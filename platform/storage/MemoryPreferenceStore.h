#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/storage/PreferenceStore.h"

namespace engine {

// Preferences kept in memory only: the store tests use, the cache behind the SQLite store and the
// fallback when no database can be opened. Setting a key that already exists does not allocate.
class MemoryPreferenceStore final : public PreferenceStore {
 public:
  std::optional<PreferenceValue> value(std::string_view key) const override;
  std::vector<PreferenceEntry> entries() const override;

 private:
  void store(std::string_view key, PreferenceValue value) override;

  std::map<std::string, PreferenceValue, std::less<>> values_;
};

}  // namespace engine
