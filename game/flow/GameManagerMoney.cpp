#include <fmt/format.h>

#include "game/Tunables.h"
#include "game/flow/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/movement/PlayerJoystickControll.h"
#include "game/storage/PreferenceKeys.h"
#include "game/storage/Preferences.h"
#include "game/storage/StoredValues.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Text.h"

namespace game {

void GameManager::updateMoney(int val) {
  auto& store = preferences(services());
  store.setInt(keys::TOTALMONEY, boundedSum(store.getInt(keys::TOTALMONEY), val, kMoneyBounds));
  const std::string total = fmt::format("{}", store.getInt(keys::TOTALMONEY));
  if (totalcoinPosePanel) totalcoinPosePanel->setText(total);
  if (totalCoinText) totalCoinText->setText(total);
}

void GameManager::updateUpgradeData() {
  auto& store = preferences(services());
  if (PlayerJoystickControll::me) {
    PlayerJoystickControll::me->moveSpeed = store.getFloat(keys::CURRENTSPEED, static_cast<float>(CURRENTSPEED));
  }
  // The size the next upgrade gives.
  if (StackSize) {
    StackSize->setText(
        fmt::format("{}", boundedSum(store.getInt(keys::CURRENTSTACKSIZE), tunables::kStackStep, kStackSizeBounds)));
  }
  if (StackPrize) StackPrize->setText(fmt::format("{}", store.getInt(keys::CURRENTSTACKPRIIZE)));
  if (SpeedSize) SpeedSize->setText(fmt::format("{}", store.getFloat(keys::CURRENTSPEED)));
  if (SpeedPrize) SpeedPrize->setText(speedAtTop() ? "MAX" : fmt::format("{}", store.getInt(keys::CURRENTSPEEDPRIIZE)));
  if (LevelManager* level = LevelManager::Inst.get()) {
    for (auto& machine : level->MachineList) {
      if (!machine) continue;
      machine->Counter = store.getInt(keys::CURRENTSTACKSIZE);
      machine->totalDiamondOneTime = machine->Counter;
    }
  }
}

}  // namespace game
