#pragma once

#include <memory>
#include <optional>

#include "platform/storage/DataFolder.h"

namespace engine {

// The application's data folder as an engine service, for the files kept beside the preferences.
// The application provides it once the folder is open; a run that provides none has no folder, so
// tests and headless runs never write into a folder they did not ask for.
class AppDataFolder {
 public:
  explicit AppDataFolder(std::optional<DataFolder> folder = std::nullopt) : folder_(std::move(folder)) {}
  static std::unique_ptr<AppDataFolder> createDefault() { return std::make_unique<AppDataFolder>(); }

  // The open folder, or null when the run has none.
  const DataFolder* folder() const { return folder_ ? &*folder_ : nullptr; }

 private:
  std::optional<DataFolder> folder_;
};

}  // namespace engine
