#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/storage/FileLock.h"

namespace engine {

// The folder an application keeps its files in: the one given on the command line, or the user's
// application data folder. It exists once opened. Files in it are named by plain file names only,
// so no name can reach outside it.
class DataFolder {
 public:
  // Opens `folder`, or the user's data folder for `appName` when `folder` is empty, creating it
  // and its parents when missing. Nothing, with one log line naming the folder, when it cannot be
  // found or created.
  static std::optional<DataFolder> open(const std::filesystem::path& folder, std::string_view appName, Log& log);

  // The user's data folder for `appName` from the environment values given (null when unset):
  // $XDG_DATA_HOME/appName when that is an absolute path, else $HOME/.local/share/appName.
  // Nothing when neither is usable or `appName` is not a plain file name.
  static std::optional<std::filesystem::path> userFolder(std::string_view appName, const char* xdgDataHome,
                                                         const char* home);

  // True for a name that stays inside a folder: not empty, not "." or "..", and with no path
  // separator or NUL in it.
  static bool isPlainFileName(std::string_view name);

  const std::filesystem::path& path() const { return path_; }
  // Makes the folder again when it was removed while the application ran, with one log line, so
  // the next write into it lands. A folder that is there costs one status call.
  void remakeIfRemoved(Log& log) const;
  // The path of the file `name` in this folder, or nothing when `name` is not a plain file name.
  std::optional<std::filesystem::path> file(std::string_view name) const;
  // One copy of the game per folder: locks the file running.lock in it for as long as the lock
  // lives. HeldByAnother while another process holds it; Unavailable when nobody can (a read-only
  // folder).
  FileLock claim() const;

 private:
  explicit DataFolder(std::filesystem::path path) : path_(std::move(path)) {}

  std::filesystem::path path_;
};

}  // namespace engine
