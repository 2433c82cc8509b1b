/*
 * Tries numbered names in order and returns the first one under which no companion exists. It only
 * looks and creates nothing, so the name is free only as of the check.
 */
#include "platform/storage/DamagedName.h"

#include <fmt/format.h>

#include <system_error>

namespace engine {

std::optional<std::filesystem::path> freeDamagedName(const std::filesystem::path& file,
                                                     std::initializer_list<const char*> suffixes) {
  constexpr int kMostCopies = 1000;
  for (int copy = 1; copy <= kMostCopies; ++copy) {
    std::filesystem::path damaged = file;
    damaged += copy == 1 ? std::string(".damaged") : fmt::format(".damaged-{}", copy);
    bool taken = false;
    for (const char* suffix : suffixes) {
      std::filesystem::path companion = damaged;
      companion += suffix;
      std::error_code error;
      // symlink_status does not follow links, so even a dangling link counts as taken.
      taken = taken || std::filesystem::exists(std::filesystem::symlink_status(companion, error));
    }
    if (!taken) return damaged;
  }
  return std::nullopt;
}

}  // namespace engine
