#pragma once

#include "platform/backends/BackendGuard.h"

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileLock.h"

namespace engine {

// The data folder a run plays in, and this copy of the game's claim on it.
struct StubDataFolderClaim {
  // Nothing when the folder cannot be opened: the run plays on without one.
  std::optional<DataFolder> folder;
  // Held while it lives. HeldByAnother: another copy runs there, and this one must not start.
  // Unavailable (no folder, a read-only one): nobody can claim it, and the run plays on.
  FileLock lock;
};

// Opens `folder`, or the user's data folder for `appName` from the environment when it is empty
// (DataFolder::open, which logs why it cannot), and claims it with DataFolder::claim. A port
// replaces where the folder is (sdl/UserDataFolder, web/PersistentFolder) and, on a system without
// file locks, how the claim is made (the page's Web Lock).
StubDataFolderClaim claimStubDataFolder(const std::filesystem::path& folder, std::string_view appName, Log& log);

}  // namespace engine
