#pragma once

#include <string>
#include <string_view>

namespace game {

// A colour of the design is named by a one-character letter key; its index is the code minus 65.
inline int letterIndex(std::string_view key) { return key.empty() ? -1 : static_cast<unsigned char>(key[0]) - 65; }
inline std::string letterKey(int index) { return std::string(1, static_cast<char>(65 + index)); }

}  // namespace game
