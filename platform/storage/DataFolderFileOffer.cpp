/*
 * Resolves the name inside the data folder before writing, and gives back the path only when the
 * write succeeded.
 */
#include "platform/storage/DataFolderFileOffer.h"

#include "platform/storage/AtomicFile.h"

namespace engine {

std::optional<std::string> DataFolderFileOffer::offer(std::string_view name, std::span<const std::byte> bytes,
                                                      Log& log) {
  const std::optional<std::filesystem::path> path = folder_.file(name);
  // A name such as "../a" contains a separator, so it gets no path and nothing is written.
  if (!path) {
    log.error(folder_.path().string() + ": no place for the file '" + std::string(name) + "'");
    return std::nullopt;
  }
  if (!writeFileAtomically(*path, bytes, log)) return std::nullopt;
  return path->string();
}

}  // namespace engine
