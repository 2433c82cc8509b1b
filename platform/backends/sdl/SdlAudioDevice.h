#pragma once

#include <SDL2/SDL_audio.h>

#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/backends/BackendGuard.h"
#include "platform/core/Log.h"

namespace engine {

// The speaker: 44.1 kHz float stereo, mixed in SDL's audio thread by an AudioMixer.
class SdlAudioDevice : public AudioDevice {
 public:
  static constexpr int kOutputRate = 44100;

  // The default output, or, when SDL audio cannot start or no device opens, a silent
  // RecordingAudioDevice after one log line saying why, so the game plays on without sound.
  static std::unique_ptr<AudioDevice> open(Log& log);

  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  VoiceId play(const AudioClipHandle& clip, float volume, bool loop) override;
  void stop(VoiceId voice) override;
  void setVolume(VoiceId voice, float volume) override;

  // Whether `voice` is still sounding, as the audio thread last left it.
  bool playing(VoiceId voice);

 private:
  SdlAudioDevice() = default;
  static void SDLCALL fill(void* self, Uint8* stream, int bytes);

  AudioMixer mixer_{kOutputRate};
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace engine
