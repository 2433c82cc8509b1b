#include "game/storage/Settings.h"

#include "game/storage/Preferences.h"

namespace game {

bool settingOn(engine::Services& services, std::string_view key) {
  return preferences(services).getInt(key) == kSettingOn;
}

void storeSetting(engine::Services& services, std::string_view key, bool on) {
  preferences(services).setInt(key, on ? kSettingOn : 0);
}

}  // namespace game
