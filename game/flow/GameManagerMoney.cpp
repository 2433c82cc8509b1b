/*
 * Keeps the stored coins and upgrade values in step with what the player sees and plays with. The
 * preference store is the source: labels, character and machines are filled from it, so code that
 * stores a new upgrade value must call updateUpgradeData afterwards.
 */
#include "game/Tunables.h"
#include "game/flow/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/movement/PlayerJoystickControll.h"
#include "game/storage/PreferenceKeys.h"
#include "game/storage/Preferences.h"
#include "game/storage/StoredValues.h"
#include "game/text/TranslatedText.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Text.h"

namespace game {

// Takes a signed change: the pose reward is added, while a purchase passes its negated price.
void GameManager::updateMoney(int val) {
  auto& store = preferences(services());
  store.setInt(keys::TOTALMONEY, boundedSum(store.getInt(keys::TOTALMONEY), val, kMoneyBounds));
  // Read back after the write, so both labels show the stored total and not a sum of their own.
  const int total = store.getInt(keys::TOTALMONEY);
  if (totalcoinPosePanel) sayNumber(*totalcoinPosePanel, total);
  if (totalCoinText) sayNumber(*totalCoinText, total);
}

void GameManager::updateUpgradeData() {
  auto& store = preferences(services());
  if (PlayerJoystickControll::me) {
    // With no speed stored yet, the manager's own CURRENTSPEED serves.
    PlayerJoystickControll::me->moveSpeed = store.getFloat(keys::CURRENTSPEED, static_cast<float>(CURRENTSPEED));
  }
  // The size the next upgrade gives.
  if (StackSize) {
    sayNumber(*StackSize, boundedSum(store.getInt(keys::CURRENTSTACKSIZE), tunables::kStackStep, kStackSizeBounds));
  }
  if (StackPrize) sayNumber(*StackPrize, store.getInt(keys::CURRENTSTACKPRIIZE));
  if (SpeedSize) sayDecimal(*SpeedSize, store.getFloat(keys::CURRENTSPEED));
  if (SpeedPrize) {
    if (speedAtTop()) {
      say(*SpeedPrize, "max");
    } else {
      sayNumber(*SpeedPrize, store.getInt(keys::CURRENTSPEEDPRIIZE));
    }
  }
  if (LevelManager* level = LevelManager::Inst.get()) {
    for (auto& machine : level->MachineList) {
      if (!machine) continue;
      // Machines get the size owned now, whereas the label above shows one step more.
      machine->Counter = store.getInt(keys::CURRENTSTACKSIZE);
      machine->totalDiamondOneTime = machine->Counter;
    }
  }
}

}  // namespace game
