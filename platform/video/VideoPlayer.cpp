/*
 * Keeps the prepared and playing flags and the set of enabled audio tracks, with play preparing on
 * demand.
 */
#include "platform/video/VideoPlayer.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace engine {

bool VideoPlayer::prepare() {
  if (url.empty()) {
    log().error(fmt::format("VideoPlayer {}: no address to prepare", object().name()));
    return false;
  }
  // A copy: changing url later has no effect until the next prepare, and play alone does not
  // prepare again.
  preparedUrl_ = url;
  prepared_ = true;
  if (playWhenPrepared) playing_ = true;
  return true;
}

void VideoPlayer::play() {
  if (!prepared_ && !prepare()) return;
  playing_ = true;
}

void VideoPlayer::enableAudioTrack(int track, bool enabled) {
  // The range check comes first because bitset::set throws on an index past its size.
  if (track >= 0 && track < kMaxAudioTracks) audioTracks_.set(static_cast<std::size_t>(track), enabled);
}

bool VideoPlayer::audioTrackEnabled(int track) const {
  return track >= 0 && track < kMaxAudioTracks && audioTracks_.test(static_cast<std::size_t>(track));
}

}  // namespace engine
