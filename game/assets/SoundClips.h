#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/audio/AudioClip.h"

namespace game {

// The game's effects, made at start-up so the program ships no sound files: the twelve effect
// clips under their asset names ("buttonClick", "levelComplete", ...), "loading", a hum that
// loops without a seam, and "music", the quiet background loop.
std::map<std::string, engine::AudioClipHandle> synthesisedClips();

// The same clips in two steps, so that a host can draw before they are made: every clip comes
// without its samples, which `finish` makes (once; later calls do nothing). Until then the effects
// have no length and play nothing, and the music, whose length is known, plays as silence, keeping
// its place in the loop.
struct SoundsToFinish {
  std::map<std::string, engine::AudioClipHandle> clips;
  std::function<void()> finish;
};
SoundsToFinish synthesisedClipsLater();

}  // namespace game
