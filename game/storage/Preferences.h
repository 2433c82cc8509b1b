#pragma once

#include "game/storage/PreferenceKeys.h"
#include "platform/engine/Engine.h"
#include "platform/storage/PreferenceStore.h"

// The preference store as the game reads it, and the level number questions many components ask.
namespace game {

inline constexpr int kTutorialLevel = 0;

inline engine::PreferenceStore& preferences(engine::Engine& engine) {
  return engine.services().get<engine::PreferenceStore>();
}
inline int storedLevel(engine::Engine& engine) { return preferences(engine).getInt(keys::CURRENTLEVEL); }
inline bool inTutorialLevel(engine::Engine& engine) { return storedLevel(engine) == kTutorialLevel; }

}  // namespace game
