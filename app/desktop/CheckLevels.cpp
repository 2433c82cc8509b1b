/*
 * Checks the levels chosen by the options and prints faults, then warnings, then a summary line.
 * Faults come from loading, while warnings are worked out here for each level in the library.
 */
#include "app/desktop/CheckLevels.h"

#include <fmt/format.h>

#include "app/session/LevelSource.h"
#include "game/levelfiles/LevelWarnings.h"

namespace app {
namespace {

// Adds an s for every count but one: "0 faults", "1 fault", "2 faults".
std::string counted(std::size_t count, std::string_view thing) {
  return fmt::format("{} {}{}", count, thing, count == 1 ? "" : "s");
}

}  // namespace

int checkLevels(const AppOptions& options, std::ostream& out) {
  const game::LevelLibrary library = loadLevels(options);
  for (const auto& fault : library.faults) out << fault << '\n';
  std::size_t warnings = 0;
  for (const auto& level : library.levels) {
    for (const auto& warning : game::levelWarnings(level)) {
      out << warning << '\n';
      ++warnings;
    }
  }
  out << counted(library.files, "level file") << ", " << counted(library.faults.size(), "fault");
  if (warnings != 0) out << ", " << counted(warnings, "warning");
  out << '\n';
  // Warnings are left out of the result, so levels with warnings alone still give 0.
  return library.faults.empty() ? 0 : 1;
}

}  // namespace app
