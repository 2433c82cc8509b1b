#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound. The headless device needs only its name and length; a device that makes sound plays
// `samples` (floats in [-1, 1], channels interleaved). Clips are assets shared by handle. A clip may
// be handed out before its samples are made: it plays as silence for its duration (none when that
// is not known yet) until they come, which is only safe where the sound is mixed on the thread that
// fills them in.
struct AudioClip {
  std::string name{};
  // Seconds.
  float duration = 0.0f;
  int sampleRate = 44100;
  int channels = 1;
  std::vector<float> samples{};
};

using AudioClipHandle = std::shared_ptr<const AudioClip>;

}  // namespace engine
