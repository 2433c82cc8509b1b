/*
 * Gives each preference key a named constant whose text equals its name, so that code reading and
 * writing the store shares one spelling.
 */
#pragma once

#include <string_view>

// The ten preference keys, spelled exactly as stored.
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

}  // namespace game::keys
