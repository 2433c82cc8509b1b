#pragma once

#include <string>
#include <string_view>

namespace engine {

// Appends `text` to `out` as a JSON string with its quotes. Quotes, backslashes and control
// characters are escaped; bytes that are not valid UTF-8 (a path holding byte 0xff, a cut
// sequence) become U+FFFD each, so the output is always valid UTF-8.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace engine
