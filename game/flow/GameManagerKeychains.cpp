/*
 * Lets the player pick a keychain for the finished art and move on to the next level. A button
 * press either shows its model at once or first plays a rewarded video whose callback records the
 * unlock. Both paths end in AddKeychain, which clears the earlier choice before showChosenKeychain
 * grows the new one, so the choice lives in model scales and ring visibility.
 */
#include <algorithm>

#include "game/ads/AdsManager.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/level/LevelManager.h"
#include "platform/core/Scene.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenRunner.h"

namespace game {
namespace {

// Keychains below this index never need a video.
constexpr int kFreeKeychains = 2;
// The child of a keychain button that marks it as still locked behind a video.
constexpr int kVideoSignChild = 2;
constexpr float kChosenScale = 2.3f;
constexpr float kGrowSeconds = 0.2f;

}  // namespace

// A press on a locked index, say 3 with nothing unlocked yet, changes no model or ring until the
// reward arrives.
void GameManager::KeychainButtonclick(int KeychaiIndex) {
  if (SoundManager::Inst) SoundManager::Inst->BtnClick_Sound();
  const bool unlocked =
      std::find(unlockedkeychain.begin(), unlockedkeychain.end(), KeychaiIndex) != unlockedkeychain.end();
  if (KeychaiIndex < kFreeKeychains || unlocked) {
    AddKeychain(KeychaiIndex);
    return;
  }
  AdsManager* ads = AdsManager::instance.get();
  if (!ads) return;
  // The reward may arrive after a reload has replaced this manager; it then unlocks nothing.
  ads->ShowRewardedAd([self = engine::Ref<GameManager>(this), KeychaiIndex] {
    GameManager* game = self.get();
    if (!game || KeychaiIndex < 0) return;
    const auto index = static_cast<std::size_t>(KeychaiIndex);
    // A missing button or sign only skips the hiding; the unlock below still goes ahead.
    if (index < game->keychainButtonList.size() && game->keychainButtonList[index]) {
      if (engine::Transform* sign = game->keychainButtonList[index]->transform().child(kVideoSignChild)) {
        sign->object().setActive(false);
      }
    }
    // Kept in this manager's list, so later presses on the same index go straight to AddKeychain.
    game->unlockedkeychain.push_back(KeychaiIndex);
    game->AddKeychain(KeychaiIndex);
  });
}

// An index outside the list, such as -1, still hides the models and then shows none.
void GameManager::AddKeychain(int k) {
  const LevelManager* level = LevelManager::Inst.get();
  if (!level) return;
  const auto& models = level->KeychainList;
  for (std::size_t i = 0; i < models.size(); ++i) {
    if (models[i]) {
      // A model still growing from an earlier choice stops and goes.
      tweens().kill(models[i]->transform());
      models[i]->transform().setLocalScale(engine::Vec3(0.0f));
    }
    if (i < SelectedBtnRingList.size() && SelectedBtnRingList[i]) SelectedBtnRingList[i]->setActive(false);
  }
  showChosenKeychain(k);
}

// Hides nothing itself: the win sequence calls it directly with 0, while a later choice goes
// through AddKeychain, or two models would stand there at once.
void GameManager::showChosenKeychain(int k) {
  const LevelManager* level = LevelManager::Inst.get();
  if (!level || k < 0) return;
  const auto chosen = static_cast<std::size_t>(k);
  if (chosen < SelectedBtnRingList.size() && SelectedBtnRingList[chosen]) SelectedBtnRingList[chosen]->setActive(true);
  if (chosen < level->KeychainList.size() && level->KeychainList[chosen]) {
    engine::scaleTo(tweens(), level->KeychainList[chosen]->transform(), kChosenScale, kGrowSeconds)
        .ease(engine::Ease::Linear);
  }
}

void GameManager::nextLevelButtonClick() {
  if (AdsManager* ads = AdsManager::instance.get()) ads->ShowInterstitial();
  if (SoundManager::Inst) SoundManager::Inst->BtnClick_Sound();
  scene().requestReload();
}

}  // namespace game
