/*
 * On the first frame, gives the video player its address and an audio source, adding a source if
 * this object has none, then prepares it.
 */
#include "game/ui/OnlineVideoLoader.h"

#include "platform/core/SceneObject.h"

namespace game {

void OnlineVideoLoader::onFirstFrame() {
  engine::VideoPlayer* player = videoPlayer.get();
  if (!player) return;
  player->url = videoUrl;
  engine::AudioSource* sound = object().get<engine::AudioSource>();
  player->audioOutput = sound ? sound : &object().add<engine::AudioSource>();
  player->enableAudioTrack(0, true);
  player->prepare();
}

}  // namespace game
