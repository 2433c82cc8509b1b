/*
 * Opens the folder before claiming it, as the claim comes from the opened folder; without one the
 * lock stays default-constructed.
 */
#include "platform/backends/stub/StubDataFolder.h"

namespace engine {

StubDataFolderClaim claimStubDataFolder(const std::filesystem::path& folder, std::string_view appName, Log& log) {
  StubDataFolderClaim claim{DataFolder::open(folder, appName, log), FileLock()};
  if (claim.folder) claim.lock = claim.folder->claim();
  return claim;
}

}  // namespace engine
