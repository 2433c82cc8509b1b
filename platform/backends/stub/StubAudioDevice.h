#pragma once

#include "platform/backends/BackendGuard.h"

#include <array>
#include <optional>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"

namespace engine {

// The sound output of a port that has none yet: the AudioMixer the speakers use (sdl/, web/),
// moved on by the game's clock instead of pulled by an output, so voices start, take their volumes
// and end exactly as they would be heard, in silence. A port replaces advance() by its output
// calling the mixer (sdl/SdlAudioDevice.cpp's fill), under a lock when that runs on another thread.
// As there, a clip without samples plays nothing and gets kNoVoice.
class StubAudioDevice final : public AudioDevice {
 public:
  static constexpr int kOutputRate = 44100;

  VoiceId play(const AudioClipHandle& clip, float volume, bool loop) override {
    return mixer_.play(clip, volume, loop);
  }
  void stop(VoiceId voice) override { mixer_.stop(voice); }
  void setVolume(VoiceId voice, float volume) override { mixer_.setVolume(voice, volume); }

  // Once per frame with the frame's time in seconds: the voices play on that long, and those that
  // reach the end of their clip end.
  void advance(float seconds);

  bool playing(VoiceId voice) const { return mixer_.playing(voice); }
  // The volume `voice` plays at, or nothing when it does not play.
  std::optional<float> volume(VoiceId voice) const { return mixer_.volume(voice); }

 private:
  // Mixed a slice at a time into a buffer nobody hears.
  static constexpr int kSliceFrames = 512;

  AudioMixer mixer_{kOutputRate};
  std::array<float, std::size_t{kSliceFrames} * AudioMixer::kOutputChannels> unheard_{};
  // The part of an output frame a short frame left over, played with the next.
  double owedFrames_ = 0.0;
};

}  // namespace engine
