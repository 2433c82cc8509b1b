#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point of UTF-8 `text` starting at `at` (which must lie inside it), advancing `at` past
// it. A malformed sequence gives kReplacementCharacter for its first byte and moves on by one.
char32_t decodeUtf8(std::string_view text, std::size_t& at);

// The length of the valid UTF-8 sequence of more than one byte at the start of `text`, or 0 (an
// ASCII byte, a cut sequence, an overlong form, a surrogate or a code point past U+10FFFF).
std::size_t validUtf8SequenceLength(std::string_view text);

// `text` as it may stand in a line for people: valid UTF-8 letters kept, control bytes (NUL, a
// newline, ESC, DEL ...) and bytes that are not UTF-8 written as \xNN, and a backslash as \\, so
// a line from outside input is always one line and shows exactly which bytes it held.
std::string printable(std::string_view text);

}  // namespace engine
