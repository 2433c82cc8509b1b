#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/SaveLoad.h"
#include "game/flow/SettingsCard.h"
#include "game/text/TranslatedText.h"
#include "game/ui/Motion.h"
#include "platform/core/Application.h"
#include "platform/input/Input.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

constexpr std::string_view kQuitQuestion = "quit_question";
constexpr std::string_view kSavedMessage = "quit_saved";

}  // namespace

void GameManager::onFrame() {
  if (winfeed) {
    // Once the widening is over, the arrow and the back key stay still until the next level.
    if (stopCamAnim) return;
    widenFieldOfViewOnWin();
  }
  if (isHint && hintArrow && hintTarget) hintArrow->transform().lookAt(hintTarget->position(), engine::kUp);
  if (input().keyDown(engine::Key::Escape)) backKey();
}

void GameManager::backKey() {
  // The settings card lies over everything else, so it closes first.
  if (SettingsCard* settings = SettingsCard::Inst.get(); settings && settings->IsOpen()) {
    settings->CloseSettings();
    return;
  }
  if (UpgradePanel && UpgradePanel->activeSelf()) {
    CloseUpgradePanel();
    return;
  }
  if (!ExitPanel) return;
  if (!ExitPanel->activeSelf()) {
    if (ExitQuestion) say(*ExitQuestion, kQuitQuestion);
    if (ExitYes) ExitYes->setActive(true);
    ExitPanel->setActive(true);
    if (ExitPopup) motion::popTo(*this, ExitPopup->transform(), 1.0f, 0.5f, engine::Ease::OutBounce);
  } else {
    ExitNoButtonClick();
  }
}

void GameManager::ExitNoButtonClick() {
  if (!ExitPopup) return;
  engine::scaleTo(tweens(), ExitPopup->transform(), 0.0f, 0.2f).onComplete([panel = ExitPanel] {
    if (panel) panel->setActive(false);
  });
}

// Where the host cannot end the game (a page cannot close its tab), Yes saves the painted art, as
// leaving the page would, and says the game may be closed.
void GameManager::ExitYesButtonClick() {
  if (application().canQuit()) {
    application().requestQuit();
    return;
  }
  if (SavedArt) SavedArt->saveUnfinished();
  if (ExitQuestion) say(*ExitQuestion, kSavedMessage);
  if (ExitYes) ExitYes->setActive(false);
}

void GameManager::OnSoundButtonclick() {
  SoundManager* sound = SoundManager::Inst.get();
  if (!sound) return;
  // GetSound gives 1 for on. Icon and new value both follow from this one reading, taken before
  // the change.
  const bool wasOn = sound->GetSound() == 1;
  if (soundBtn) soundBtn->setSprite(wasOn ? soundOff : soundOn);
  sound->SetSound(wasOn ? 0 : 1);
  sound->SoundUpdate();
}

void GameManager::OnMusicButtonclick() {
  SoundManager* sound = SoundManager::Inst.get();
  if (!sound) return;
  const bool wasOn = sound->GetMusic() == 1;
  if (musicBtn) musicBtn->setSprite(wasOn ? musicOff : musicOn);
  sound->SetMusic(wasOn ? 0 : 1);
  sound->SoundUpdate();
}

}  // namespace game
