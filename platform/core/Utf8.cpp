#include "platform/core/Utf8.h"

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
  if (codepoint < smallest || codepoint > 0x10FFFF) return kReplacementCharacter;
  at += static_cast<std::size_t>(continuations);
  return codepoint;
}

}  // namespace engine
