#include "game/ads/AdsManager.h"

#include "platform/core/Scene.h"

namespace game {

void AdsManager::onCreate() {
  if (instance) {
    scene().destroy(object());
    return;
  }
  instance = this;
  object().keepAcrossReloads();
}

// No ad network is wired yet, so no interstitial is ever ready and nothing is shown.
void AdsManager::ShowInterstitial() {}

}  // namespace game
