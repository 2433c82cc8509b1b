#pragma once

#include "app/session/LanguageSource.h"
#include "platform/engine/Engine.h"

namespace test {

// The game's texts as a session provides them, for a scene built without one: English unless a
// test switches.
inline game::Strings& provideGameStrings(engine::Engine& engine) {
  return engine.services().provide(app::loadStrings(app::builtInLanguages(), engine.log()));
}

}  // namespace test
