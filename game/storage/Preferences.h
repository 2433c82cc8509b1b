#pragma once

#include <string>

#include "game/storage/PreferenceKeys.h"
#include "platform/core/Services.h"
#include "platform/storage/PreferenceStore.h"

// The preference store as the game reads it, and the level number questions many components ask.
namespace game {

inline constexpr int kTutorialLevel = 0;

inline engine::PreferenceStore& preferences(engine::Services& services) {
  return services.get<engine::PreferenceStore>();
}
inline int storedLevel(engine::Services& services) { return preferences(services).getInt(keys::CURRENTLEVEL); }
inline bool inTutorialLevel(engine::Services& services) { return storedLevel(services) == kTutorialLevel; }
inline std::string coinsTakenKey(int level) { return std::string(keys::COINSTAKEN) + std::to_string(level); }
inline int furthestLevel(engine::Services& services) {
  const engine::PreferenceStore& store = preferences(services);
  return store.hasKey(keys::FURTHESTLEVEL) ? store.getInt(keys::FURTHESTLEVEL) : storedLevel(services);
}

}  // namespace game
