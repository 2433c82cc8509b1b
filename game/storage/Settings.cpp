#include "game/storage/Settings.h"

#include "game/storage/PreferenceKeys.h"
#include "game/storage/Preferences.h"
#include "platform/core/SystemSettings.h"

namespace game {

bool settingOn(engine::Services& services, std::string_view key) {
  return preferences(services).getInt(key) == kSettingOn;
}

void storeSetting(engine::Services& services, std::string_view key, bool on) {
  preferences(services).setInt(key, on ? kSettingOn : 0);
}

bool reducedMotion(engine::Services& services) {
  if (preferences(services).hasKey(keys::REDUCEDMOTION)) return settingOn(services, keys::REDUCEDMOTION);
  return services.get<engine::SystemSettings>().reducedMotion();
}

bool symbolsShown(engine::Services& services) { return settingOn(services, keys::SYMBOLS); }

}  // namespace game
