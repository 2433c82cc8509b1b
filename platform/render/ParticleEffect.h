#pragma once

#include "platform/core/Component.h"

namespace engine {

// A looping particle effect on its object. It plays from when it is enabled (when playOnEnable is
// set) until it is stopped or disabled.
class ParticleEffect : public Component {
 public:
  bool playOnEnable = true;

  void play();
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }

  void onEnable() override;
  void onDisable() override { stop(); }

 private:
  bool playing_ = false;
};

}  // namespace engine
