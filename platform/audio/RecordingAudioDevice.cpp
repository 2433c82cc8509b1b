/*
 * Logs play, stop and volume requests in a bounded queue and hands out rising voice ids, without
 * tracking which voices still play.
 */
#include "platform/audio/RecordingAudioDevice.h"

namespace engine {

std::unique_ptr<AudioDevice> AudioDevice::createDefault() { return std::make_unique<RecordingAudioDevice>(); }

VoiceId RecordingAudioDevice::play(const AudioClipHandle& clip, float volume, bool loop) {
  const VoiceId voice = nextVoice_++;
  // A null clip still gets a voice id and is recorded with an empty name.
  record({AudioEvent::Kind::Play, voice, clip ? clip->name : std::string(), loop, volume});
  return voice;
}

void RecordingAudioDevice::stop(VoiceId voice) { record({AudioEvent::Kind::Stop, voice, {}, false, 0.0f}); }

void RecordingAudioDevice::setVolume(VoiceId voice, float volume) {
  record({AudioEvent::Kind::Volume, voice, {}, false, volume});
}

void RecordingAudioDevice::record(AudioEvent event) {
  // Makes room first, so the queue never exceeds kKeptEvents.
  if (events_.size() == kKeptEvents) events_.pop_front();
  events_.push_back(std::move(event));
}

}  // namespace engine
