#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Component.h"

namespace engine {

// Plays sounds from its object through the engine's AudioDevice service. It has one clip of its own,
// started with play() and stopped with stop(), and can fire any number of one-shot clips that run
// to their end. Volume is in [0, 1]; changing it also changes the own clip while it plays, not the
// one-shots already fired. A source that is disabled or on an inactive object plays nothing, and
// disabling it stops its own clip.
class AudioSource : public Component {
 public:
  AudioClipHandle clip;
  bool loop = false;

  float volume() const { return volume_; }
  void setVolume(float volume);

  // Starts the own clip from the beginning, ending any earlier play of it.
  void play();
  void stop();
  // Whether the own clip is playing, on the engine's clock: a looping clip until stopped, any other
  // until its duration has passed.
  bool isPlaying() const;
  // Plays `oneShot` once at this source's volume times `volumeScale`, overlapping whatever plays.
  void playOneShot(const AudioClipHandle& oneShot, float volumeScale = 1.0f);

  void onDisable() override { stop(); }

 private:
  AudioDevice& device() const;

  float volume_ = 1.0f;
  VoiceId voice_ = kNoVoice;
  double startedAt_ = 0.0;
  double playingDuration_ = 0.0;
  bool playingLoop_ = false;
};

}  // namespace engine
