#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/video/VideoPlayer.h"

namespace game {

// Points a video player at an address and prepares it, its sound going through the audio source
// on this object. Whether it then plays is the player's own setting.
class OnlineVideoLoader : public engine::Component {
 public:
  engine::Ref<engine::VideoPlayer> videoPlayer;  // the player to point at videoUrl, from the placing scene
  std::string videoUrl = "yourvideourl";         // a placeholder until the placing scene gives the address

  void onFirstFrame() override;
};

}  // namespace game
