#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/TextStorage.h"

namespace engine {

// Preferences in a TextStorage, each under "<prefix><key>" so they share the storage with others.
// An int is kept as "int:<decimal>", a float as "float:<its 32 bits in 8 hex digits>" so that it
// reads back exactly. Every value is loaded at construction, so reads never touch the storage; each
// set writes through before it returns. Stored values of any other form are skipped at load with
// one log line naming the storage, so they read as absent. A storage that refuses a write keeps the
// value for this run, with one log line until writes succeed again. The log must outlive the store.
class TextPreferenceStore final : public PreferenceStore {
 public:
  // `storageName` names the storage in log lines ("localStorage").
  TextPreferenceStore(std::unique_ptr<TextStorage> storage, std::string prefix, std::string storageName, Log& log);

  std::optional<PreferenceValue> value(std::string_view key) const override { return cache_.value(key); }
  std::vector<PreferenceEntry> entries() const override { return cache_.entries(); }

  static std::string encode(PreferenceValue value);
  // Nothing for text that encode() would not make, and for a NaN float.
  static std::optional<PreferenceValue> decode(std::string_view text);

 private:
  void store(std::string_view key, PreferenceValue value) override;
  void load();

  std::unique_ptr<TextStorage> storage_;
  std::string prefix_;
  std::string storageName_;
  Log& log_;
  MemoryPreferenceStore cache_;
  // Set while writes fail, so a full storage logs once and not on every set.
  bool writesFailing_ = false;
};

}  // namespace engine
