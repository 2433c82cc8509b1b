#pragma once

#include <functional>
#include <string>
#include <vector>

namespace app {

// The language the user's locale names, as POSIX picks it for messages: LC_ALL, else LC_MESSAGES,
// else LANG, the first one set and not empty ("de_DE.UTF-8"); none for "C" and "POSIX", or when none
// is set. `environment` reads a variable (getenv, or a test's table).
std::vector<std::string> localeLanguages(const std::function<const char*(const char*)>& environment);

}  // namespace app
