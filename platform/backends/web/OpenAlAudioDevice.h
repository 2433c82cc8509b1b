#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <cstdint>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/backends/BackendGuard.h"
#include "platform/core/Log.h"

namespace engine {

// The speaker in a browser: an AudioMixer's 44.1 kHz stereo, mixed on the main thread once per
// frame into a short queue of OpenAL buffers. Browsers let sound start only inside a user gesture,
// so the device is silent until start(); meanwhile the mixer runs on the frame clock all the same,
// so a loop keeps its place and a one-shot ends when it would have. The log must outlive it.
class OpenAlAudioDevice : public AudioDevice {
 public:
  static constexpr int kOutputRate = 44100;
  // About 23 ms each; four of them ride out a slow frame.
  static constexpr int kBufferFrames = 1024;
  static constexpr int kBufferCount = 4;

  explicit OpenAlAudioDevice(Log& log) : log_(log) {}
  ~OpenAlAudioDevice() override;
  OpenAlAudioDevice(const OpenAlAudioDevice&) = delete;
  OpenAlAudioDevice& operator=(const OpenAlAudioDevice&) = delete;

  VoiceId play(const AudioClipHandle& clip, float volume, bool loop) override {
    return mixer_.play(clip, volume, loop);
  }
  void stop(VoiceId voice) override { mixer_.stop(voice); }
  void setVolume(VoiceId voice, float volume) override { mixer_.setVolume(voice, volume); }

  // Opens the output and starts the queue; call from inside a user gesture. A failure is one log
  // line, and the game plays on silently.
  void start();
  bool started() const { return source_ != 0; }
  // Once per frame with the frame's time: refills the buffers that finished playing or, while
  // silent, moves the mixer on by `seconds`.
  void pump(float seconds);
  // Stops the browser's audio output while the page is away (it would go on playing the queue and
  // keep the phone's audio awake) and starts it again on return.
  void suspend(bool suspended);

 private:
  void fill(ALuint buffer);
  void close();

  Log& log_;
  AudioMixer mixer_{kOutputRate};
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  ALuint source_ = 0;
  std::array<ALuint, kBufferCount> buffers_{};
  std::array<float, kBufferFrames * AudioMixer::kOutputChannels> mixed_{};
  std::array<std::int16_t, kBufferFrames * AudioMixer::kOutputChannels> samples_{};
  // Output frames owed to the mixer while silent, carried between frames.
  double silentFrames_ = 0.0;
  bool suspended_ = false;
};

}  // namespace engine
