/*
 * Loads the built-in levels through the library loader, prints the faults it gathered and turns
 * their presence into the exit code.
 */
#include "app/CheckLevels.h"

#include "game/scene/BuiltInLevels.h"
#include "game/scene/LevelLibrary.h"

namespace app {

int checkLevels(std::ostream& out) {
  const game::LevelLibrary library = game::loadBuiltInLevels();
  for (const auto& fault : library.faults) out << fault << '\n';
  out << game::builtInLevels().size() << " level files, " << library.faults.size() << " faults\n";
  return library.faults.empty() ? 0 : 1;
}

}  // namespace app
