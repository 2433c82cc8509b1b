#pragma once

#include <deque>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace engine {

// One request a RecordingAudioDevice received.
struct AudioEvent {
  enum class Kind { Play, Stop, Volume };

  Kind kind = Kind::Play;
  VoiceId voice = kNoVoice;
  // Play only.
  std::string clipName;
  bool loop = false;
  // Play and Volume.
  float volume = 0.0f;
};

// The headless audio device: silent, it records every request, keeping the most recent kKeptEvents.
class RecordingAudioDevice : public AudioDevice {
 public:
  static constexpr std::size_t kKeptEvents = 1024;

  VoiceId play(const AudioClipHandle& clip, float volume, bool loop) override;
  void stop(VoiceId voice) override;
  void setVolume(VoiceId voice, float volume) override;

  // Oldest first.
  const std::deque<AudioEvent>& events() const { return events_; }

 private:
  void record(AudioEvent event);

  std::deque<AudioEvent> events_;
  VoiceId nextVoice_ = 1;
};

}  // namespace engine
