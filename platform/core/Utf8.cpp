/*
 * Decodes UTF-8 one code point at a time and builds printable text on top of that. The decoder
 * moves its position by a single byte on malformed input, and the length check relies on this to
 * tell a valid multi-byte sequence from anything else. The printable form copies what passes that
 * check and escapes the remaining unsafe bytes one by one.
 */
#include "platform/core/Utf8.h"

#include <fmt/format.h>

namespace engine {
namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t decodeUtf8(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  int continuations = 0;
  char32_t codepoint = 0;
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    // Smallest is the lowest code point that needs this length. Bytes C3 A9 give (0x03 << 6) |
    // 0x29 = 0xE9, which is above 0x80 and accepted.
    continuations = 1, codepoint = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    continuations = 2, codepoint = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    continuations = 3, codepoint = lead & 0x07, smallest = 0x10000;
  } else {
    return kReplacementCharacter;
  }
  if (at + static_cast<std::size_t>(continuations) > text.size()) return kReplacementCharacter;
  for (int i = 0; i < continuations; ++i) {
    const auto byte = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
    if (!isContinuation(byte)) return kReplacementCharacter;
    codepoint = (codepoint << 6) | (byte & 0x3F);
  }
  // Rejects overlong forms, such as C0 80, which decodes to 0. The position moves past the
  // continuation bytes only after this last check.
  if (codepoint < smallest || codepoint > 0x10FFFF) return kReplacementCharacter;
  at += static_cast<std::size_t>(continuations);
  return codepoint;
}

std::size_t validUtf8SequenceLength(std::string_view text) {
  if (text.empty()) return 0;
  std::size_t length = 0;
  const char32_t codepoint = decodeUtf8(text, length);
  // A malformed sequence moves on by one byte; surrogates are decoded but are no characters.
  const bool surrogate = codepoint >= 0xD800 && codepoint <= 0xDFFF;
  return length > 1 && !surrogate ? length : 0;
}

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto code = static_cast<unsigned char>(text[i]);
    if (code >= 0x80) {
      if (const std::size_t length = validUtf8SequenceLength(text.substr(i)); length > 0) {
        out += text.substr(i, length);
        i += length;
        continue;
      }
    }
    if (code < 0x20 || code >= 0x7f) {
      out += fmt::format("\\x{:02X}", code);
    } else if (code == '\\') {
      // Doubled so that a backslash in the input can't be mistaken for the start of an escape
      // written above.
      out += "\\\\";
    } else {
      out += static_cast<char>(code);
    }
    ++i;
  }
  return out;
}

}  // namespace engine
