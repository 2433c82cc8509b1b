#include "game/flow/GameManager.h"

#include <fmt/format.h>

#include "game/audio/SoundManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/level/PlayerController.h"
#include "game/storage/PreferenceKeys.h"
#include "game/storage/Preferences.h"
#include "game/storage/StoredValues.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {
void GameManager::onCreate() {
  engine().setScreenNeverSleeps(true);
  Inst = this;
  auto& store = preferences(engine());
  keepStoredInt(engine(), keys::TOTALMONEY, TOTALMONEY, kMoneyBounds);
  keepStoredInt(engine(), keys::CURRENTLEVEL, 0);

  const auto& templates = TESTLevel ? TESTLevelList : LevelList;
  int n = store.getInt(keys::CURRENTLEVEL);
  if (n < 0 || n >= static_cast<int>(templates.size())) {
    // A tampered or stale number would pick no template; play on from level 1 instead.
    const int fallback = templates.size() > 1 ? 1 : 0;
    engine().log().info(fmt::format("Stored level {} names no level template; playing level {}", n, fallback));
    n = fallback;
    store.setInt(keys::CURRENTLEVEL, n);
  }
  if (!templates.empty()) {
    const int played = TESTLevel ? n : PlayedLevel();
    engine::SceneObject& level = scene().instantiate(templates[static_cast<std::size_t>(played)]);
    Level = level;
    level.transform().setPosition(kLevelPosition);
    level.setName(fmt::format("Level {}", played + 1));
    if (CurrentLevelText) CurrentLevelText->setText(PlayingCustomOrder() ? "Your picture" : level.name());
  }

  keepStoredInt(engine(), keys::CURRENTSTACKSIZE, CURRENTSTACKSIZE, kStackSizeBounds);
  keepStoredInt(engine(), keys::CURRENTSTACKPRIIZE, CURRENTSTACKPRIIZE, kPriceBounds);
  keepStoredFloat(engine(), keys::CURRENTSPEED, static_cast<float>(CURRENTSPEED), kSpeedBounds);
  keepStoredInt(engine(), keys::CURRENTSPEEDPRIIZE, CURRENTSPEEDPRIIZE, kPriceBounds);
  const float radius =
      keepStoredFloat(engine(), keys::CURRENTPLAYERCOLLIDERSIZE, CURRENTRADIUSOFPLAYER, kColliderRadiusBounds);
  if (PlayerC) PlayerC->rediusOfPlayerCollider = radius;

  if (StackSize) StackSize->setText(fmt::format("{}", store.getInt(keys::CURRENTSTACKSIZE)));
  if (SpeedSize) SpeedSize->setText(fmt::format("{}", store.getFloat(keys::CURRENTSPEED)));
  if (floatingJoystick) floatingJoystick->setActive(false);
  unlockedkeychain.clear();
}

bool GameManager::PlayingCustomOrder() const {
  return CustomOrderLevel >= 0 && CustomOrderLevel < static_cast<int>(LevelList.size()) &&
         storedLevel(engine()) != kTutorialLevel;
}

int GameManager::PlayedLevel() const { return PlayingCustomOrder() ? CustomOrderLevel : storedLevel(engine()); }

void GameManager::onFirstFrame() {
  if (soundBtn && SoundManager::Inst) soundBtn->setSprite(SoundManager::Inst->GetSound() == 1 ? soundOn : soundOff);
  updateMoney(0);
  updateUpgradeData();
  const int n = storedLevel(engine());
  if (PlayerC && n >= PlayerC->Lastlevel && ArtImages && n >= 1 &&
      n - 1 < static_cast<int>(CompletedArtList.size())) {
    ArtImages->setSprite(CompletedArtList[static_cast<std::size_t>(n - 1)]);
  }
}

void GameManager::TapToStart() {
  if (SoundManager::Inst) SoundManager::Inst->BtnClick_Sound();
  if (PlayerC) PlayerC->isGameStart = true;
  if (!inTutorialLevel(engine())) {
    isHint = false;
    if (hintArrow) hintArrow->setActive(false);
  } else {
    isHint = true;
    if (hintArrow) hintArrow->setActive(true);
    LevelManager* levelManager = LevelManager::Inst.get();
    if (levelManager && levelManager->MachineList.size() >= 3) {
      auto& machines = levelManager->MachineList;
      constexpr int kLoads[3] = {30, 30, 10};
      for (std::size_t i = 0; i < 3; ++i) {
        if (machines[i]) machines[i]->totalDiamondOneTime = kLoads[i];
      }
      for (std::size_t i = 0; i < 3; ++i) {
        if (machines[i]) machines[i]->Counter = kLoads[i];
      }
      for (const std::size_t locked : {std::size_t{0}, std::size_t{2}}) {
        MachineController* machine = machines[locked].get();
        if (!machine) continue;
        if (engine::Collider* trigger = machine->trigger()) trigger->setEnabled(false);
        if (machine->Lock) machine->Lock->setActive(true);
        if (machine->PercentageText) machine->PercentageText->object().setActive(false);
      }
      if (machines[1]) hint(machines[1]->transform(), 1);
      if (hintTextView) hintTextView->setText("Get Black color bead");
    }
  }
  if (floatingJoystick) floatingJoystick->setActive(true);
}

}  // namespace game
