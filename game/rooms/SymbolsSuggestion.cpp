/*
 * Shows the suggestion button when the played level is marked as look-alike, the symbols are off
 * and no suggestion was stored before; a press stores the symbols setting, tells the running level
 * and hides the button.
 */
#include "game/rooms/SymbolsSuggestion.h"

#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/script/ScriptBinding.h"
#include "game/storage/PreferenceKeys.h"
#include "game/storage/Settings.h"

namespace game {

void SymbolsSuggestion::onFirstFrame() {
  const GameManager* game = GameManager::Inst.get();
  if (!game || !SuggestButton) return;
  const int level = game->PlayedLevel();
  const bool alike =
      level >= 0 && level < static_cast<int>(lookAlike.size()) && lookAlike[static_cast<std::size_t>(level)];
  if (!alike || symbolsShown(services()) || settingOn(services(), keys::SYMBOLSSUGGESTED)) return;
  SuggestButton->setActive(true);
  // Stored as soon as the button shows, not on its press, so a player who ignores it is not asked
  // again.
  storeSetting(services(), keys::SYMBOLSSUGGESTED, true);
}

void SymbolsSuggestion::ShowSymbols() {
  if (SoundManager::Inst) SoundManager::Inst->BtnClick_Sound();
  storeSetting(services(), keys::SYMBOLS, true);
  if (LevelManager* level = LevelManager::Inst.get()) level->ShowSymbols();
  if (SuggestButton) SuggestButton->setActive(false);
}

void bindScript(ScriptBinding& script, const SymbolsSuggestion*) {
  script.field<&SymbolsSuggestion::SuggestButton>("SuggestButton")
      .operation<&SymbolsSuggestion::ShowSymbols>("ShowSymbols");
}

}  // namespace game
