/*
 * Sells the stack and speed upgrades, for coins or for a rewarded video, and runs the panel and
 * the short notices around them. Both ways to pay take a Growth, a pointer to growStack or
 * growSpeed, so one routine serves either upgrade. The growth only changes the stored value, and
 * updateUpgradeData then brings it into play. A refusal goes through showPopup, whose timer
 * routine closes the notice again.
 */
#include "game/Tunables.h"
#include "game/ads/AdsManager.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/movement/PlayerJoystickControll.h"
#include "game/storage/PreferenceKeys.h"
#include "game/storage/Preferences.h"
#include "game/storage/StoredValues.h"
#include "game/ui/Motion.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenRunner.h"

namespace game {
namespace {

void clickSound() {
  if (SoundManager::Inst) SoundManager::Inst->BtnClick_Sound();
}

void holdCharacter(bool held) {
  if (PlayerJoystickControll::me) PlayerJoystickControll::me->stopMoving = held;
}

}  // namespace

void GameManager::OpenUpgradePanel() {
  clickSound();
  holdCharacter(true);
  if (UpgradePanel) UpgradePanel->setActive(true);
  if (UpgradePopup) engine::scaleAxisTo(tweens(), UpgradePopup->transform(), engine::TweenAxis::Y, 1.0f, 0.5f);
}

// The panel object goes inactive only when the 0.3 second shrink ends, since hiding it at once
// would cut the animation short.
void GameManager::CloseUpgradePanel() {
  clickSound();
  if (UpgradePopup) {
    engine::scaleAxisTo(tweens(), UpgradePopup->transform(), engine::TweenAxis::Y, 0.0f, 0.3f)
        .onComplete([panel = UpgradePanel] {
          if (panel) panel->setActive(false);
        });
  }
  // The character may walk off while the panel still shrinks.
  holdCharacter(false);
}

// Only the store changes here; the caller's updateUpgradeData passes the new size on to the
// machines and the label.
void GameManager::growStack() {
  auto& store = preferences(services());
  store.setInt(keys::CURRENTSTACKSIZE,
               boundedSum(store.getInt(keys::CURRENTSTACKSIZE), tunables::kStackStep, kStackSizeBounds));
}

void GameManager::growSpeed() {
  auto& store = preferences(services());
  store.setFloat(keys::CURRENTSPEED,
                 boundedSum(store.getFloat(keys::CURRENTSPEED), tunables::kSpeedStep, kSpeedBounds));
}

// The upgrade first, then the payment, then the doubled price: the order the stored values are
// written in.
void GameManager::buyUpgrade(std::string_view priceKey, Growth grow) {
  clickSound();
  auto& store = preferences(services());
  // Read before anything is written, as the same figure is both charged and doubled: with 150
  // coins and a price of 100, the balance falls to 50 and the next price is 200, as long as the
  // bounds allow it.
  const int price = store.getInt(priceKey);
  // A balance equal to the price is enough.
  if (store.getInt(keys::TOTALMONEY) < price) {
    showPopup(NotEnoughMoneyPanel.get(), NotEnoughMoneyPopup.get());
    return;
  }
  (this->*grow)();
  updateMoney(-price);
  store.setInt(priceKey, boundedSum(price, price, kPriceBounds));
  updateUpgradeData();
}

void GameManager::StackUpgradeButtonClick() { buyUpgrade(keys::CURRENTSTACKPRIIZE, &GameManager::growStack); }

// Tests the stored speed, and updateUpgradeData uses the same test to show max in place of a
// price.
bool GameManager::speedAtTop() const {
  return preferences(services()).getFloat(keys::CURRENTSPEED) >= kSpeedBounds.most;
}

// At the top speed the panel shows MAX; neither coins nor a video buy more.
void GameManager::SpeedUpgradeButtonClick() {
  if (speedAtTop()) {
    clickSound();
    return;
  }
  buyUpgrade(keys::CURRENTSPEEDPRIIZE, &GameManager::growSpeed);
}

// An upgrade earned by video leaves both the coins and the price as they were.
void GameManager::watchVideoFor(Growth grow) {
  AdsManager* ads = AdsManager::instance.get();
  if (!ads || !ads->IsRewardedAdsReady()) {
    showPopup(NotVideoPanel.get(), NotVideoPopup.get());
    return;
  }
  // The reward may come after a reload; it goes to the game manager of the scene then running.
  ads->ShowRewardedAd([grow] {
    GameManager* game = Inst.get();
    if (!game) return;
    (game->*grow)();
    game->updateUpgradeData();
  });
}

void GameManager::StackWatchVideoClick() { watchVideoFor(&GameManager::growStack); }

void GameManager::SpeedWatchVideoClick() {
  if (!speedAtTop()) watchVideoFor(&GameManager::growSpeed);
}

void GameManager::showPopup(engine::SceneObject* panel, engine::SceneObject* box) {
  if (panel) panel->setActive(true);
  if (box) motion::popTo(*this, box->transform(), 1.0f, 1.0f, engine::Ease::OutBounce);
  startRoutine(WaitClosePopup());
}

void GameManager::closePopupIfOpen(engine::SceneObject* panel, engine::SceneObject* box) {
  // A notice that is not on show is skipped here, which lets WaitClosePopup try both pairs without
  // knowing which one was opened.
  if (!panel || !panel->activeSelf() || !box) return;
  engine::scaleTo(tweens(), box->transform(), 0.0f, 0.2f)
      .ease(engine::Ease::Linear)
      .onComplete([closing = engine::Ref<engine::SceneObject>(panel)] {
        if (closing) closing->setActive(false);
      });
}

engine::Routine GameManager::WaitClosePopup() {
  co_await engine::waitSeconds(2.0f);
  closePopupIfOpen(NotEnoughMoneyPanel.get(), NotEnoughMoneyPopup.get());
  closePopupIfOpen(NotVideoPanel.get(), NotVideoPopup.get());
}

}  // namespace game
