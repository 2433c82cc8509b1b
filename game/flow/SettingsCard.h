#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace engine {
class Scene;
class Text;
}  // namespace engine

namespace game {

// The settings card, opened by the gear in the top bar: a backdrop, active while the card is open,
// and the card, grown from scale 0 to 1. Each switch applies at once and is stored under its own
// preference key; the back key closes the card before anything else. The character stands still
// while the card is open.
class SettingsCard : public engine::Component {
 public:
  inline static engine::Ref<SettingsCard> Inst;  // this card, from its creation on

  // Wired by the scene builder.
  engine::Ref<engine::SceneObject> SettingsPanel;  // the backdrop
  engine::Ref<engine::SceneObject> SettingsPopup;  // the card
  // The state each switch shows on its button, written whenever the card opens or a switch changes.
  engine::Ref<engine::Text> SoundState;      // "SOUND"
  engine::Ref<engine::Text> VibrationState;  // "VIBRATION"
  engine::Ref<engine::Text> MotionState;     // "REDUCEDMOTION", or the system's choice until one is stored
  engine::Ref<engine::Text> SymbolsState;    // "SYMBOLS"
  engine::Ref<engine::Text> LanguageState;   // "LANGUAGE": the language's own name

  void onCreate() override;

  bool IsOpen() const;
  void OpenSettings();
  void CloseSettings();
  // Sound as the top bar's sound button switches it, its face included.
  void ToggleSound();
  void ToggleVibration();
  // Fades in place of bounces, camera flights and the coin burst, from the next one on.
  void ToggleReducedMotion();
  // The letters on the tiles still to fill and in the hints, at once.
  void ToggleSymbols();
  // The next of the nine languages, every text rewritten in it at once.
  void CycleLanguage();

 private:
  void showStates();

  // Whether the character was held when the card opened, so that closing it leaves the upgrade
  // panel's hold in place.
  bool heldBefore = false;
};

// Every text of the scene in the language of `code`, stored as the player's choice; false, changing
// nothing, for a code the strings do not hold.
bool switchLanguage(engine::Scene& scene, std::string_view code);

class ScriptBinding;
// What scripts may reach of the settings card: its panel, card and state labels, and its switches.
void bindScript(ScriptBinding& script, const SettingsCard*);

}  // namespace game
