#pragma once

#include <string_view>

#include "platform/core/Services.h"

// The switches of the settings card, as stored.
namespace game {

inline constexpr int kSettingOn = 1;

// A stored switch: 1 on, anything else off.
bool settingOn(engine::Services& services, std::string_view key);
// Stores the switch as 1 or 0.
void storeSetting(engine::Services& services, std::string_view key, bool on);

}  // namespace game
