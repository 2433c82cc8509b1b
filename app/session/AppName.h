#pragma once

#include <string_view>

namespace app {

// The name the game's data folders go by.
inline constexpr std::string_view kAppName = "beadshop";

}  // namespace app
