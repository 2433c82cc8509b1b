/*
 * Reduces the process's locale variables to a list of at most one language name.
 */
#include "app/desktop/SystemLocale.h"

#include <string_view>

namespace app {

std::vector<std::string> localeLanguages(const std::function<const char*(const char*)>& environment) {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = environment(variable);
    if (!value || !*value) continue;
    const std::string_view locale = value;
    // "C.UTF-8" also ends the search here, so a LANG set alongside it is not consulted.
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return {};
    return {std::string(locale)};
  }
  return {};
}

}  // namespace app
