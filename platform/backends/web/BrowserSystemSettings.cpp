#include "platform/backends/web/BrowserSystemSettings.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// The page scripts below are JavaScript, which the C++ layout would break.
// clang-format off
// The tags, space-separated, in a string the caller frees.
EM_JS(char*, browserLanguageTags, (), {
  var tags = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
  var text = tags.filter(function (tag) { return /^[A-Za-z0-9-]+$/.test(tag); }).join(" ");
  var size = lengthBytesUTF8(text) + 1;
  var copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});
EM_JS(int, browserPrefersReducedMotion, (), {
  return window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
});
// clang-format on

}  // namespace

std::unique_ptr<SystemSettings> browserSystemSettings() {
  char* joined = browserLanguageTags();
  std::vector<std::string> languages;
  std::string_view rest = joined ? joined : "";
  while (!rest.empty()) {
    const auto space = rest.find(' ');
    if (space != 0) languages.emplace_back(rest.substr(0, space));
    rest.remove_prefix(space == std::string_view::npos ? rest.size() : space + 1);
  }
  std::free(joined);
  return std::make_unique<SystemSettings>(std::move(languages), browserPrefersReducedMotion() != 0);
}

}  // namespace engine
