#include "app/desktop/CheckLevels.h"

#include <fmt/format.h>

#include "app/session/LevelSource.h"

namespace app {
namespace {

std::string counted(std::size_t count, std::string_view thing) {
  return fmt::format("{} {}{}", count, thing, count == 1 ? "" : "s");
}

}  // namespace

int checkLevels(const AppOptions& options, std::ostream& out) {
  const game::LevelLibrary library = loadLevels(options);
  for (const auto& fault : library.faults) out << fault << '\n';
  out << counted(library.files, "level file") << ", " << counted(library.faults.size(), "fault") << '\n';
  return library.faults.empty() ? 0 : 1;
}

}  // namespace app
