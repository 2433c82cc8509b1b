/*
 * Settles where the application's files live, and builds paths inside that folder. Opening picks
 * the given folder or one derived from the environment, makes it absolute and creates it, so a
 * DataFolder is returned only once its directory exists. Names pass isPlainFileName before they
 * are joined to a path, both for the application's folder and for files in it.
 */
#include "platform/storage/DataFolder.h"

#include <fmt/format.h>

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

// Lies inside the data folder, so each folder has its own lock file; file() with this name gives
// the same path.
constexpr std::string_view kClaimFile = "running.lock";

}  // namespace

std::optional<DataFolder> DataFolder::open(const std::filesystem::path& folder, std::string_view appName, Log& log) {
  std::optional<std::filesystem::path> chosen = folder;
  if (folder.empty()) {
    chosen = userFolder(appName, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!chosen) {
      log.error(fmt::format("data folder for '{}': neither XDG_DATA_HOME nor HOME names a folder", appName));
      return std::nullopt;
    }
  }
  std::error_code error;
  // Absolute, so log lines name the real place and a later change of working folder does not move it.
  std::filesystem::path absolute = std::filesystem::absolute(*chosen, error);
  // A failure here is not final: the path is used as given, and the next call sets the error code
  // afresh.
  if (error) absolute = *chosen;
  std::filesystem::create_directories(absolute, error);
  // Runs only when creation reported no error, since is_directory would overwrite the reason
  // logged below.
  if (!error && !std::filesystem::is_directory(absolute, error)) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  if (error) {
    log.error(fmt::format("data folder {}: cannot be created ({})", absolute.string(), error.message()));
    return std::nullopt;
  }
  return DataFolder(std::move(absolute));
}

void DataFolder::remakeIfRemoved(Log& log) const {
  std::error_code error;
  // Goes on only when the folder is known to be absent; a failed check leaves things as they are.
  if (std::filesystem::exists(path_, error) || error) return;
  std::filesystem::create_directories(path_, error);
  if (error) {
    log.error(fmt::format("data folder {}: was removed while the game ran and cannot be made again ({})",
                          path_.string(), error.message()));
  } else {
    log.error(fmt::format("data folder {}: was removed while the game ran; made it again", path_.string()));
  }
}

std::optional<std::filesystem::path> DataFolder::userFolder(std::string_view appName, const char* xdgDataHome,
                                                            const char* home) {
  if (!isPlainFileName(appName)) return std::nullopt;
  // A relative XDG_DATA_HOME is invalid and is to be ignored.
  if (xdgDataHome != nullptr && std::filesystem::path(xdgDataHome).is_absolute()) {
    return std::filesystem::path(xdgDataHome) / appName;
  }
  // For home "/home/user" and name "demo" this gives /home/user/.local/share/demo. An empty HOME
  // counts as unset, as it would yield a relative path.
  if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".local" / "share" / appName;
  return std::nullopt;
}

bool DataFolder::isPlainFileName(std::string_view name) {
  // Without separators a name is one path component, so only "." and ".." can leave the folder.
  constexpr std::string_view kSeparatorsAndNul("/\\\0", 3);
  // The set is built with an explicit length of 3, or it would end before its NUL. Dots matter
  // only as the whole name: "..a" passes.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(kSeparatorsAndNul) == std::string_view::npos;
}

std::optional<std::filesystem::path> DataFolder::file(std::string_view name) const {
  // Joining an absolute path would replace path_ altogether, so the name is checked first. The
  // file itself need not exist.
  if (!isPlainFileName(name)) return std::nullopt;
  return path_ / name;
}

FileLock DataFolder::claim() const { return FileLock::acquire(path_ / kClaimFile); }

}  // namespace engine
