#pragma once

#include <string_view>
#include <vector>

namespace app {

// A language file as the build compiled it in: its path under the source tree and its text.
struct LanguageFileText {
  std::string_view path;  // "content/lang/de.toml"
  std::string_view text;
};

// The files of content/lang, so the program needs no content folder at run time.
const std::vector<LanguageFileText>& builtInLanguages();

}  // namespace app
