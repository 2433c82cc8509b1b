#pragma once

#include <bitset>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

// Plays a video from an address. Preparing takes the address in `url` and readies playback; the
// headless engine downloads and decodes nothing, so preparing only records the address. The video's
// sound goes to `audioOutput` on the audio tracks that are enabled.
class VideoPlayer : public Component {
 public:
  static constexpr int kMaxAudioTracks = 8;

  std::string url;
  Ref<AudioSource> audioOutput;
  // Start playing as soon as preparing has finished.
  bool playWhenPrepared = false;

  // False, with a log line, when `url` is empty.
  bool prepare();
  bool isPrepared() const { return prepared_; }
  // The address taken by the last prepare().
  const std::string& preparedUrl() const { return preparedUrl_; }

  // Prepares first when needed.
  void play();
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }

  // Tracks outside [0, kMaxAudioTracks) are ignored.
  void enableAudioTrack(int track, bool enabled);
  bool audioTrackEnabled(int track) const;

 private:
  std::string preparedUrl_;
  std::bitset<kMaxAudioTracks> audioTracks_;
  bool prepared_ = false;
  bool playing_ = false;
};

}  // namespace engine
