/*
 * Answers what the player's settings are, on top of the preference store. Reduced motion and
 * language fall back on the system's settings, and that fallback is not written to the store, so a
 * later change in the system still takes effect.
 */
#include "game/storage/Settings.h"

#include "game/storage/PreferenceKeys.h"
#include "game/storage/Preferences.h"
#include "game/text/Languages.h"
#include "platform/core/Log.h"
#include "platform/core/SystemSettings.h"

namespace game {

bool settingOn(engine::Services& services, std::string_view key) {
  return preferences(services).getInt(key) == kSettingOn;
}

void storeSetting(engine::Services& services, std::string_view key, bool on) {
  preferences(services).setInt(key, on ? kSettingOn : 0);
}

bool reducedMotion(engine::Services& services) {
  // Asks for the key rather than the value, so a stored 0 keeps full motion even when the system
  // asks for less.
  if (preferences(services).hasKey(keys::REDUCEDMOTION)) return settingOn(services, keys::REDUCEDMOTION);
  return services.get<engine::SystemSettings>().reducedMotion();
}

bool symbolsShown(engine::Services& services) { return settingOn(services, keys::SYMBOLS); }

std::string languageChoice(engine::Services& services) {
  const engine::PreferenceStore& store = preferences(services);
  if (store.hasKey(keys::LANGUAGE)) {
    const int stored = store.getInt(keys::LANGUAGE, -1);
    if (const auto code = languageStoredAs(stored)) return std::string(*code);
    // The unknown number stays in the store, so this line is logged again at each call until a
    // language is chosen.
    services.lent<engine::Log>().error("Stored \"LANGUAGE\" " + std::to_string(stored) +
                                       " names no language; the system's is used");
  }
  return std::string(bestLanguage(services.get<engine::SystemSettings>().languages()));
}

void storeLanguage(engine::Services& services, std::string_view code) {
  // A result of 0 stores nothing, and an earlier choice stays.
  if (const int stored = storedNumberOf(code)) preferences(services).setInt(keys::LANGUAGE, stored);
}

}  // namespace game
