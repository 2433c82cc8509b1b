#pragma once

#include "platform/backends/BackendGuard.h"
#include "platform/storage/TextStorage.h"

namespace engine {

// The page's window.localStorage. Where the browser withholds it (storage turned off, a sandboxed
// frame) there are no keys and every write fails.
class BrowserLocalStorage final : public TextStorage {
 public:
  std::vector<std::string> keys() const override;
  std::optional<std::string> read(std::string_view key) const override;
  bool write(std::string_view key, std::string_view value) override;
};

}  // namespace engine
