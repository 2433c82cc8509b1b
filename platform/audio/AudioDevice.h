#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace engine {

// Identifies one playing sound on a device; 0 is none.
using VoiceId = std::uint32_t;
inline constexpr VoiceId kNoVoice = 0;

// Where sounds go: the platform's output, or a recording one for headless runs (the default
// service). Volumes are in [0, 1]. A voice ends by itself at the end of its clip unless it loops.
class AudioDevice {
 public:
  static std::unique_ptr<AudioDevice> createDefault();

  virtual ~AudioDevice() = default;

  // Starts `clip`; the device keeps the clip alive while it plays.
  virtual VoiceId play(const AudioClipHandle& clip, float volume, bool loop) = 0;
  // An ended or unknown voice is ignored by both.
  virtual void stop(VoiceId voice) = 0;
  virtual void setVolume(VoiceId voice, float volume) = 0;
};

}  // namespace engine
