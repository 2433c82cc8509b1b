#include "platform/render/ParticleEffect.h"

namespace engine {

void ParticleEffect::play() {
  // An effect on an inactive object has nothing to show.
  if (isActiveAndEnabled()) playing_ = true;
}

void ParticleEffect::onEnable() {
  if (playOnEnable) play();
}

}  // namespace engine
