/*
 * Walks the text once, sending ASCII through the escape switch and bytes from 0x80 up through
 * UTF-8 validation, and appends to whatever out already holds.
 */
#include "platform/core/JsonString.h"

#include <fmt/format.h>

#include "platform/core/Utf8.h"

namespace engine {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    const auto code = static_cast<unsigned char>(c);
    if (code >= 0x80) {
      const std::size_t length = validUtf8SequenceLength(text.substr(i));
      if (length == 0) {
        out += kReplacement;
        // Skips a single byte so the next is judged afresh: 0xff followed by 'a' gives U+FFFD and
        // then a plain 'a'.
        ++i;
      } else {
        out += text.substr(i, length);
        i += length;
      }
      continue;
    }
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (code < 0x20) {
          out += fmt::format("\\u{:04x}", code);
        } else {
          out += c;
        }
    }
    ++i;
  }
  out += '"';
}

}  // namespace engine
