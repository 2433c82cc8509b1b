#pragma once

#include <string_view>

// The preference keys, spelled exactly as stored: the game's ten, then the settings card's.
namespace game::keys {

inline constexpr std::string_view CURRENTLEVEL = "CURRENTLEVEL";
inline constexpr std::string_view TOTALMONEY = "TOTALMONEY";
inline constexpr std::string_view CURRENTSTACKSIZE = "CURRENTSTACKSIZE";
inline constexpr std::string_view CURRENTSTACKPRIIZE = "CURRENTSTACKPRIIZE";
inline constexpr std::string_view CURRENTSPEED = "CURRENTSPEED";
inline constexpr std::string_view CURRENTSPEEDPRIIZE = "CURRENTSPEEDPRIIZE";
inline constexpr std::string_view CURRENTPLAYERCOLLIDERSIZE = "CURRENTPLAYERCOLLIDERSIZE";
inline constexpr std::string_view SOUND = "SOUND";
inline constexpr std::string_view VIBRATION = "VIBRATION";
inline constexpr std::string_view COMPLETEALLLEVEL = "COMPLETEALLLEVEL";

// Written only when the player changes them on the settings card; until then the system's choice
// (or the game's default) holds. 1 on, any other value off, as "SOUND".
inline constexpr std::string_view REDUCEDMOTION = "REDUCEDMOTION";
inline constexpr std::string_view SYMBOLS = "SYMBOLS";
// 1 once a request card has suggested the symbols.
inline constexpr std::string_view SYMBOLSSUGGESTED = "SYMBOLSSUGGESTED";

}  // namespace game::keys
