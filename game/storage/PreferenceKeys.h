#pragma once

#include <string_view>

// The preference keys, spelled exactly as stored: the game's ten, those of progress and music,
// then the settings card's.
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
// The furthest level of the campaign reached: where play goes on after a level replayed through a
// gallery door, and what the gallery counts its finished levels from. A store without it (from an
// older build) reads it as "CURRENTLEVEL", the level being played.
inline constexpr std::string_view FURTHESTLEVEL = "FURTHESTLEVEL";
// Followed by a level's template index: how many of that level's coins its current play has paid,
// so that a reload or a restart does not pay them again. The level's win sets it back to 0.
inline constexpr std::string_view COINSTAKEN = "COINSTAKEN";
// Coins won and not yet paid: a level's reward, stored with its win and paid by the photo, or at
// the next start when the run ended before the photo.
inline constexpr std::string_view REWARDOWED = "REWARDOWED";
// The background music: 1 on (the default), anything else off. Sound off silences it too.
inline constexpr std::string_view MUSIC = "MUSIC";

// Written only when the player changes them on the settings card; until then the system's choice
// (or the game's default) holds. 1 on, any other value off, as "SOUND".
inline constexpr std::string_view REDUCEDMOTION = "REDUCEDMOTION";
inline constexpr std::string_view SYMBOLS = "SYMBOLS";
// The language chosen on the settings card or with --lang, by its number in game/text/Languages.h
// (1 English, 2 French, 3 German, 4 Spanish, 5 Italian, 6 Brazilian Portuguese, 7 Japanese,
// 8 Simplified Chinese, 9 Korean); until one is stored the system's language holds.
inline constexpr std::string_view LANGUAGE = "LANGUAGE";
// 1 once a request card has suggested the symbols.
inline constexpr std::string_view SYMBOLSSUGGESTED = "SYMBOLSSUGGESTED";

}  // namespace game::keys
