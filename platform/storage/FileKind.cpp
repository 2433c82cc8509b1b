/*
 * Classifies a path's entry by one lstat call, without opening it, so a FIFO cannot block the
 * caller.
 */
#include "platform/storage/FileKind.h"

#include <sys/stat.h>

namespace engine {

std::optional<std::string_view> nonRegularKind(const std::filesystem::path& file) {
  struct stat status {};
  // Any lstat failure, not only a missing file, gives nothing, so callers still handle a failing
  // open.
  if (::lstat(file.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return std::nullopt;
  if (S_ISLNK(status.st_mode)) return "a symbolic link";
  if (S_ISFIFO(status.st_mode)) return "a FIFO";
  if (S_ISDIR(status.st_mode)) return "a folder";
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return "a device";
  return "not a regular file";
}

}  // namespace engine
