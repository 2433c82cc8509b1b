#include "app/desktop/CheckLevels.h"

#include "app/session/LevelSource.h"

namespace app {

int checkLevels(const AppOptions& options, std::ostream& out) {
  const game::LevelLibrary library = loadLevels(options);
  for (const auto& fault : library.faults) out << fault << '\n';
  out << library.files << " level files, " << library.faults.size() << " faults\n";
  return library.faults.empty() ? 0 : 1;
}

}  // namespace app
