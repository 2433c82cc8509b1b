/*
 * Sounds go to the device, but whether the own clip still plays is worked out from the engine's
 * clock, without asking the device. play() copies the clip's duration and the loop flag, so
 * changing either public field affects only the next play.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/core/FrameClock.h"

namespace engine {

AudioDevice& AudioSource::device() const { return services().get<AudioDevice>(); }

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (isPlaying()) device().setVolume(voice_, volume_);
}

void AudioSource::play() {
  if (!isActiveAndEnabled() || !clip) return;
  stop();
  voice_ = device().play(clip, volume_, loop);
  startedAt_ = clock().time;
  playingDuration_ = clip->duration;
  playingLoop_ = loop;
}

void AudioSource::stop() {
  if (voice_ == kNoVoice) return;
  if (isPlaying()) device().stop(voice_);
  voice_ = kNoVoice;
}

bool AudioSource::isPlaying() const {
  if (voice_ == kNoVoice) return false;
  return playingLoop_ || clock().time - startedAt_ < playingDuration_;
}

void AudioSource::playOneShot(const AudioClipHandle& oneShot, float volumeScale) {
  if (!isActiveAndEnabled() || !oneShot) return;
  // The voice id is dropped, so stop() cannot end a one-shot.
  device().play(oneShot, volume_ * std::clamp(volumeScale, 0.0f, 1.0f), false);
}

}  // namespace engine
