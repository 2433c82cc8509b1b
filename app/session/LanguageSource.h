#pragma once

#include <memory>
#include <vector>

#include "app/session/BuiltInLanguages.h"
#include "game/text/Strings.h"

namespace engine {
class Log;
}

namespace app {

// The strings of the game's nine languages from their files (content/lang/<code>.toml). A file that
// is missing or malformed gets one line naming it and the fault, and its language reads English.
std::unique_ptr<game::Strings> loadStrings(const std::vector<LanguageFileText>& files, engine::Log& log);

}  // namespace app
