#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A stored preference: a 32-bit int or a 32-bit float.
using PreferenceValue = std::variant<int, float>;

struct PreferenceEntry {
  std::string key;
  PreferenceValue value;

  bool operator==(const PreferenceEntry&) const = default;
};

// A persistent store of ints and floats by string key. Each key holds the type it was last set
// with: setting a float on an int key turns it into a float key. Reading a key as the other type
// returns the fallback, as if the key were missing for that type, while hasKey() is true for a key
// of either type. A NaN float is not a preference value: setting one leaves the key as it was.
// Implementations never throw; a store that cannot persist keeps working in memory.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  // The engine's default when nothing else was provided: an in-memory store.
  static std::unique_ptr<PreferenceStore> createDefault();

  // The value last set for `key`, or nothing when it was never set.
  virtual std::optional<PreferenceValue> value(std::string_view key) const = 0;
  // Every key with its value, sorted by key, for debug dumps.
  virtual std::vector<PreferenceEntry> entries() const = 0;
  void set(std::string_view key, PreferenceValue value);
  // Called once a frame: a store whose writes failed tries them again now and then. Most stores
  // never fail and do nothing.
  virtual void retryPendingWrites() {}

  bool hasKey(std::string_view key) const { return value(key).has_value(); }
  int getInt(std::string_view key, int fallback = 0) const;
  void setInt(std::string_view key, int value) { set(key, value); }
  float getFloat(std::string_view key, float fallback = 0.0f) const;
  void setFloat(std::string_view key, float value) { set(key, value); }

 private:
  // Keeps `value` for `key`; never called with NaN.
  virtual void store(std::string_view key, PreferenceValue value) = 0;
};

}  // namespace engine
