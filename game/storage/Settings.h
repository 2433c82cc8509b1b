#pragma once

#include <string>
#include <string_view>

#include "platform/core/Services.h"

// The switches of the settings card: each reads the stored choice, or what the system asks for
// while the player has made none.
namespace game {

inline constexpr int kSettingOn = 1;

// A stored switch: 1 on, anything else off.
bool settingOn(engine::Services& services, std::string_view key);
// Stores the switch as 1 or 0.
void storeSetting(engine::Services& services, std::string_view key, bool on);

// Short fades in place of bounces, camera flights and the coin burst: the stored choice, else the
// system's.
bool reducedMotion(engine::Services& services);
// The colour's letter on every tile still to fill, and beside the colour in the hints; off until
// the player switches it on.
bool symbolsShown(engine::Services& services);
// The language's code: the stored choice, else the best match for the system's languages. A stored
// number that names no language is left out, with one log line.
std::string languageChoice(engine::Services& services);
void storeLanguage(engine::Services& services, std::string_view code);

}  // namespace game
