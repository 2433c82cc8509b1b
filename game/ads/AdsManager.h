#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace game {

// The ad manager; lives for the whole run. Interstitials are paced by the ads issue's logic.
class AdsManager : public engine::Component {
 public:
  inline static engine::Ref<AdsManager> instance;

  void onCreate() override;
  void ShowInterstitial();
};

}  // namespace game
