/*
 * Opens and closes the settings card and applies its switches. Opening refreshes the state labels,
 * saves the joystick's hold in heldBefore and sets it, then pops the card up; closing puts that
 * hold back and shrinks the card before hiding the panel. The switches keep no state here: they go
 * through the stored settings or GameManager, and showStates then reads the settings back into the
 * labels. The language goes through switchLanguage, which callers without a card can use too.
 */
#include "game/flow/SettingsCard.h"

#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/movement/PlayerJoystickControll.h"
#include "game/script/ScriptBinding.h"
#include "game/storage/PreferenceKeys.h"
#include "game/storage/Settings.h"
#include "game/text/Strings.h"
#include "game/text/TranslatedText.h"
#include "game/ui/Motion.h"
#include "platform/core/Scene.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

constexpr float kOpenSeconds = 0.5f;
constexpr float kCloseSeconds = 0.2f;

void clickSound() {
  if (SoundManager::Inst) SoundManager::Inst->BtnClick_Sound();
}

void showState(const engine::Ref<engine::Text>& label, bool on) {
  if (engine::Text* text = label.get()) say(*text, on ? "on" : "off");
}

}  // namespace

void SettingsCard::onCreate() { Inst = this; }

// The panel's own active flag is the open state, so an unwired panel counts as closed.
bool SettingsCard::IsOpen() const { return SettingsPanel && SettingsPanel->activeSelf(); }

void SettingsCard::OpenSettings() {
  clickSound();
  // A second opening must stop here: it would read back the hold this card set itself, and
  // heldBefore would turn true, leaving the character held after closing.
  if (!SettingsPanel || IsOpen()) return;
  showStates();
  if (PlayerJoystickControll* stick = PlayerJoystickControll::me.get()) {
    heldBefore = stick->stopMoving;
    stick->stopMoving = true;
  }
  SettingsPanel->setActive(true);
  if (SettingsPopup) {
    motion::popTo(*this, SettingsPopup->transform(), 1.0f, kOpenSeconds, engine::Ease::OutBounce);
  }
}

void SettingsCard::CloseSettings() {
  clickSound();
  if (!IsOpen()) return;
  // The hold goes back at once, but with a popup the panel stays active until the shrink ends, so
  // IsOpen remains true for those 0.2 seconds.
  if (PlayerJoystickControll* stick = PlayerJoystickControll::me.get()) stick->stopMoving = heldBefore;
  if (!SettingsPopup) {
    SettingsPanel->setActive(false);
    return;
  }
  // The callback keeps its own reference to the panel instead of this component, and tests it when
  // the tween ends.
  engine::scaleTo(tweens(), SettingsPopup->transform(), 0.0f, kCloseSeconds).onComplete([panel = SettingsPanel] {
    if (panel) panel->setActive(false);
  });
}

void SettingsCard::ToggleSound() {
  // As the sound button: no click, which would sound before the switch.
  if (GameManager* game = GameManager::Inst.get()) game->OnSoundButtonclick();
  showStates();
}

void SettingsCard::ToggleVibration() {
  clickSound();
  // The new value: a stored on gives false here, which is stored without a buzz.
  const bool on = !settingOn(services(), keys::VIBRATION);
  storeSetting(services(), keys::VIBRATION, on);
  // A short buzz says that vibration is back.
  if (on && SoundManager::Inst) SoundManager::Inst->SoftVibration();
  showStates();
}

void SettingsCard::ToggleReducedMotion() {
  clickSound();
  // Negates the value in effect, so with nothing stored the first press reverses the system's
  // choice.
  storeSetting(services(), keys::REDUCEDMOTION, !reducedMotion(services()));
  showStates();
}

void SettingsCard::ToggleSymbols() {
  clickSound();
  storeSetting(services(), keys::SYMBOLS, !symbolsShown(services()));
  if (LevelManager* level = LevelManager::Inst.get()) level->ShowSymbols();
  showStates();
}

void SettingsCard::CycleLanguage() {
  clickSound();
  switchLanguage(scene(), services().get<Strings>().nextLanguage());
}

bool switchLanguage(engine::Scene& scene, std::string_view code) {
  engine::Services& services = scene.services();
  // Runs first because it can refuse the code; nothing has been stored or rewritten by then.
  if (!services.get<Strings>().setLanguage(code)) return false;
  storeLanguage(services, code);
  retranslate(scene);
  return true;
}

void SettingsCard::showStates() {
  showState(SoundState, settingOn(services(), keys::SOUND));
  showState(VibrationState, settingOn(services(), keys::VIBRATION));
  showState(MotionState, reducedMotion(services()));
  showState(SymbolsState, symbolsShown(services()));
  if (engine::Text* text = LanguageState.get()) say(*text, Strings::kNameKey);
}

// The unnamed pointer only selects this overload and is not read.
void bindScript(ScriptBinding& script, const SettingsCard*) {
  using S = SettingsCard;
  script.field<&S::SettingsPanel>("SettingsPanel")
      .field<&S::SettingsPopup>("SettingsPopup")
      .field<&S::SoundState>("SoundState")
      .field<&S::VibrationState>("VibrationState")
      .field<&S::MotionState>("MotionState")
      .field<&S::SymbolsState>("SymbolsState")
      .field<&S::LanguageState>("LanguageState");
  script.operation<&S::OpenSettings>("OpenSettings")
      .operation<&S::CloseSettings>("CloseSettings")
      .operation<&S::ToggleSound>("ToggleSound")
      .operation<&S::ToggleVibration>("ToggleVibration")
      .operation<&S::ToggleReducedMotion>("ToggleReducedMotion")
      .operation<&S::ToggleSymbols>("ToggleSymbols")
      .operation<&S::CycleLanguage>("CycleLanguage");
}

}  // namespace game
