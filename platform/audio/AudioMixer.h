#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"

namespace engine {

// Sums the playing voices into interleaved stereo frames. It does no locking: the owner calls it
// from one thread at a time (the audio device holds its lock around every call). mix() neither
// allocates nor frees: a voice that ends keeps its clip until its slot is reused by play().
class AudioMixer {
 public:
  static constexpr int kVoiceCount = 32;
  static constexpr int kOutputChannels = 2;

  explicit AudioMixer(int outputRate = 44100) : outputRate_(outputRate) {}

  // A clip without samples or length plays nothing and gets kNoVoice; one whose samples are still
  // being made plays as silence for its duration, and is heard from where it is once they come. With every slot taken,
  // the oldest one-shot makes room; loops are never cut, so a table full of loops refuses with kNoVoice.
  VoiceId play(const AudioClipHandle& clip, float volume, bool loop);
  void stop(VoiceId voice);
  void setVolume(VoiceId voice, float volume);

  // Writes `frames` stereo frames (left, right) to `out`, replacing what was there.
  void mix(float* out, int frames);
  // Plays the voices on by `seconds` that nobody hears, mixed into `scratch` a part at a time;
  // `owedFrames` carries the fraction of a frame left over to the next call.
  void mixUnheard(float seconds, std::span<float> scratch, double& owedFrames);

  int playingVoices() const;
  bool playing(VoiceId voice) const;
  // The volume `voice` plays at, or nothing when it does not play.
  std::optional<float> volume(VoiceId voice) const;

 private:
  struct Voice {
    AudioClipHandle clip;
    VoiceId id = kNoVoice;
    std::uint64_t startOrder = 0;
    // In clip frames; advances by `step` per output frame, so other rates play at their pitch.
    double position = 0.0;
    double step = 1.0;
    float volume = 1.0f;
    bool loop = false;
    bool playing = false;
  };

  const Voice* find(VoiceId voice) const;
  Voice* find(VoiceId voice) { return const_cast<Voice*>(std::as_const(*this).find(voice)); }
  Voice* freeSlot();
  void addVoice(Voice& voice, float* out, int frames);

  std::array<Voice, kVoiceCount> voices_{};
  int outputRate_;
  VoiceId nextId_ = 1;
  std::uint64_t started_ = 0;
};

// Keeps a sum of voices inside [-1, 1]: untouched below the knee, bent smoothly towards 1 above it.
float softClip(float sample);

}  // namespace engine
