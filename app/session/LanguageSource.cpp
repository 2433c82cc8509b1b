/*
 * Builds the game's strings from the compiled-in language files, going by the game's own list of
 * languages rather than by the files given.
 */
#include "app/session/LanguageSource.h"

#include <algorithm>
#include <string>

#include "game/text/Languages.h"
#include "platform/core/Log.h"

namespace app {

std::unique_ptr<game::Strings> loadStrings(const std::vector<LanguageFileText>& files, engine::Log& log) {
  std::vector<game::Language> languages;
  for (const game::LanguageCode& known : game::kLanguages) {
    // The code "de" gives "content/lang/de.toml", which must equal the compiled-in path exactly.
    const std::string path = "content/lang/" + std::string(known.code) + ".toml";
    const auto file =
        std::find_if(files.begin(), files.end(), [&](const LanguageFileText& f) { return f.path == path; });
    if (file == files.end()) {
      log.error(path + ": no such language file; its language reads English");
      continue;
    }
    game::LanguageRead read = game::readLanguageFile(file->path, file->text);
    // Skipping just this language lets the others load, so one bad file never stops the start.
    if (!read.table) {
      log.error(read.fault + "; its language reads English");
      continue;
    }
    languages.push_back({std::string(known.code), std::move(*read.table)});
  }
  return std::make_unique<game::Strings>(std::move(languages), &log);
}

}  // namespace app
