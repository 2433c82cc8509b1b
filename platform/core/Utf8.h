#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point of UTF-8 `text` starting at `at` (which must lie inside it), advancing `at` past
// it. A malformed sequence gives kReplacementCharacter for its first byte and moves on by one.
char32_t decodeUtf8(std::string_view text, std::size_t& at);

}  // namespace engine
