/*
 * Passes a change of the symbols setting on to the level's machines, and names the LevelManager
 * fields that scripts can reach.
 */
#include "game/level/LevelManager.h"

#include "game/level/DesignManager.h"
#include "game/level/MachineController.h"
#include "game/level/UpgradeControllar.h"
#include "game/script/ScriptBinding.h"

namespace game {

void LevelManager::ShowSymbols() {
  for (const auto& machine : MachineList) {
    // A slot's position is its letter's index, so an empty one stays in the list and is skipped
    // here.
    if (machine) machine->ShowSymbols();
  }
}

void bindScript(ScriptBinding& script, const LevelManager*) {
  using L = LevelManager;
  script.field<&L::MachineList>("MachineList")
      .field<&L::upgrade>("upgrade")
      .field<&L::Shape>("Shape")
      .field<&L::dustBin>("dustBin")
      .field<&L::KeychainList>("KeychainList")
      .field<&L::Keychain>("Keychain");
}

}  // namespace game
