#pragma once

#include <map>
#include <string>

#include "platform/audio/AudioClip.h"

namespace game {

// The game's effects, made at start-up so the program ships no sound files: the twelve effect
// clips under their asset names ("buttonClick", "levelComplete", ...), "loading", a hum that
// loops without a seam, and "music", the quiet background loop.
std::map<std::string, engine::AudioClipHandle> synthesisedClips();

}  // namespace game
