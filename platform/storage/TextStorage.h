#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A lasting store of text values by text key, such as the browser's local storage. Nothing here
// throws; a storage that refuses a value says so through write().
class TextStorage {
 public:
  virtual ~TextStorage() = default;

  // Every key held, including those other programs put there.
  virtual std::vector<std::string> keys() const = 0;
  // The value of `key`, or nothing when it holds none.
  virtual std::optional<std::string> read(std::string_view key) const = 0;
  // False when the value could not be kept (the storage is full or refuses writes).
  virtual bool write(std::string_view key, std::string_view value) = 0;
};

}  // namespace engine
