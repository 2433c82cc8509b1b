// The PlayerController operations that end a colour and the level: the dustbin, colour completion
// and the win check.
#include <algorithm>
#include <iterator>
#include <string>

#include "game/LetterKey.h"
#include "game/Tunables.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/level/MachineControllerLetters.h"
#include "game/level/PlayerController.h"
#include "game/level/PlayerControllerContacts.h"
#include "game/storage/CustomOrder.h"
#include "game/storage/PreferenceKeys.h"
#include "game/storage/Preferences.h"
#include "game/storage/Settings.h"
#include "game/storage/StoredValues.h"
#include "game/text/ColourHint.h"
#include "game/text/Strings.h"
#include "game/text/TranslatedText.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/storage/AppDataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenRunner.h"

namespace game {
namespace {

// The dustbin's label grows a little while the character stands in the dustbin.
constexpr float kLabelGrownScale = 0.025f;
constexpr float kLabelRestScale = 0.02f;
constexpr float kLabelSeconds = 0.5f;
// Dusting runs every frame; one bead leaves per call.
constexpr float kDustInterval = 0.001f;
constexpr float kDropSeconds = 0.01f;
constexpr float kPopupSeconds = 0.5f;
constexpr float kPopupShownSeconds = 3.0f;

}  // namespace

void PlayerController::scaleDustbinLabel(float scale) {
  const LevelManager* level = LevelManager::Inst.get();
  if (!level || !level->dustBin) return;
  if (engine::Transform* label = level->dustBin->find(contact_names::DustbinLabel)) {
    engine::scaleTo(tweens(), *label, scale, kLabelSeconds);
  }
}

void PlayerController::enterDustbin(engine::Transform* dropPoint) {
  scaleDustbinLabel(kLabelGrownScale);
  currTriggerd = dropPoint;
  // Back onto the character, so that the label is not thrown away with the top diamond.
  if (Maxpopup && Maxpopup->activeSelf()) {
    Maxpopup->setActive(false);
    Maxpopup->transform().setParent(&transform());
  }
  IsDusting = true;
  MachineController::switchLoadingSound(true);
}

void PlayerController::DustbinCall() {
  const LevelManager* level = LevelManager::Inst.get();
  enterDustbin(level && level->dustBin ? level->dustBin->child(1) : nullptr);
}

void PlayerController::leaveDustbin() {
  scaleDustbinLabel(kLabelRestScale);
  MachineController::switchLoadingSound(false);
  IsDusting = false;
  LevelManager* level = LevelManager::Inst.get();
  const int i = letterIndex(CurrentDiamondAlphabet);
  if (!level || !knowsLetter(*level, i)) return;
  if (MachineController* machine = level->MachineList[static_cast<std::size_t>(i)].get()) {
    machine->totalDiamondOneTime = machine->Counter - carriedNotFalling();
  }
}

void PlayerController::dustingStep() {
  timer += clock().frameTime;
  if (currentDiamondList.empty()) {
    MachineController::switchLoadingSound(false);
    IsDusting = false;
    if (inTutorialLevel(services())) tutorialAfterDusting();
  }
  // Also in the frame that ended dusting; Dustbin then finds the stack empty.
  if (timer >= kDustInterval) {
    Dustbin(currTriggerd.get());
    timer = 0.0f;
  }
}

void PlayerController::tutorialAfterDusting() {
  LevelManager* level = LevelManager::Inst.get();
  if (!level || level->MachineList.size() < 3) return;
  MachineController* red = level->MachineList[0].get();
  MachineController* white = level->MachineList[2].get();
  if (!red || !white) return;
  MachineController* target = red;
  int callIndex = 4;
  std::string_view colour = "A";
  if (red->Isfull) {
    if (red->HintLineImg) red->HintLineImg->setActive(false);
    if (white->HintLineImg) white->HintLineImg->setActive(true);
    white->setRefusing(false);
    target = white;
    callIndex = 5;
    colour = "C";
  }
  if (GameManager* game = GameManager::Inst.get()) {
    game->hint(target->transform(), callIndex);
    if (game->hintTextView) {
      sayColourHint(*game->hintTextView, "get_bead", colour, symbolsShown(services()));
    }
  }
  if (target->HintLineImg) target->HintLineImg->setActive(true);
  if (level->dustBin) {
    if (engine::Transform* marker = level->dustBin->child(0)) marker->object().setActive(false);
  }
}

bool PlayerController::falling(const engine::SceneObject& bead) const {
  return currTriggerd && bead.transform().parent() == currTriggerd.get();
}

int PlayerController::carriedNotFalling() const {
  int carried = 0;
  for (const auto& bead : currentDiamondList) {
    if (bead && !falling(*bead)) ++carried;
  }
  return carried;
}

void PlayerController::Dustbin(engine::Transform* /*g*/) {
  if (!currTriggerd) return;
  // A drop outlasts a frame above 100 frames a second: beads still falling stay on the stack until
  // they land, and the next one below them starts now, so one bead leaves each frame at any rate.
  for (auto entry = currentDiamondList.rbegin(); entry != currentDiamondList.rend(); ++entry) {
    const engine::Ref<engine::SceneObject> bead = *entry;
    if (!bead) {
      finishDusted(bead);
      return;
    }
    if (falling(*bead)) continue;
    bead->transform().setParent(currTriggerd.get());
    const engine::Ref<PlayerController> self(this);
    engine::moveTo(tweens(), bead->transform(), {0.0f, 0.0f, 0.0f}, kDropSeconds, engine::TweenSpace::Local)
        .onComplete([self, bead] {
          if (PlayerController* player = self.get()) player->finishDusted(bead);
        });
    return;
  }
}

void PlayerController::finishDusted(const engine::Ref<engine::SceneObject>& bead) {
  const auto entry = std::find(currentDiamondList.rbegin(), currentDiamondList.rend(), bead);
  if (entry == currentDiamondList.rend()) return;  // already landed, or placed on the way
  if (engine::SceneObject* landed = bead.get()) scene().destroy(*landed);
  currentDiamondList.erase(std::next(entry).base());
  if (currentDiamondList.empty()) stackEmptied(letterIndex(CurrentDiamondAlphabet));
}

void PlayerController::completionTest() {
  LevelManager* level = LevelManager::Inst.get();
  const int i = letterIndex(CurrentDiamondAlphabet);
  if (!level || !knowsLetter(*level, i)) return;
  const auto index = static_cast<std::size_t>(i);
  const MachineController* machine = level->MachineList[index].get();
  if (!machine || machine->Isfull || level->ColorCount[index] != level->fillDiamondCounter[index]) return;

  markComplete(i);
  if (SoundManager::Inst) SoundManager::Inst->completeColor_Sound();
  if (CompleteColorAlphabet) {
    say(*CompleteColorAlphabet, [i](const Strings& strings) {
      return strings.format("colour_complete", {"<Color=Green>" + letterKey(i) + "</Color>"});
    });
  }
  if (CompleteColorPopup) engine::scaleTo(tweens(), *CompleteColorPopup, 1.0f, kPopupSeconds);
  if (inTutorialLevel(services())) {
    GameManager* game = GameManager::Inst.get();
    if (game && level->dustBin) game->hint(*level->dustBin, 3);
    if (level->dustBin) {
      level->dustBin->object().setActive(true);
      if (engine::Transform* marker = level->dustBin->child(0)) marker->object().setActive(true);
    }
    if (game && game->hintTextView) say(*game->hintTextView, "put_in_dustbin");
  }
  closeCompletepopupAfterWait();
  CheckWin();
}

void PlayerController::markComplete(int i) {
  LevelManager* level = LevelManager::Inst.get();
  if (!level || !knowsLetter(*level, i)) return;
  MachineController* machine = level->MachineList[static_cast<std::size_t>(i)].get();
  if (!machine) return;
  machine->Isfull = true;
  if (machine->CompleteSigh) machine->CompleteSigh->setActive(true);
  if (machine->PercentageText) machine->PercentageText->object().setActive(false);
  machine->setRefusing(true);
}

void PlayerController::closeCompletepopupAfterWait() {
  DustbinCall();
  // A delayed tween rather than a routine on the player: the last colour's win hides the player a
  // second later, which would stop the routine and leave the popup over the win screens.
  if (CompleteColorPopup) {
    engine::scaleTo(tweens(), *CompleteColorPopup, 0.0f, kPopupSeconds).delay(kPopupShownSeconds);
  }
}

void PlayerController::CountAndSetOnMachine(int i) {
  const LevelManager* level = LevelManager::Inst.get();
  if (!level || !knowsLetter(*level, i)) return;
  const auto index = static_cast<std::size_t>(i);
  const MachineController* machine = level->MachineList[index].get();
  if (machine && !machine->Isfull && level->ColorCount[index] == level->fillDiamondCounter[index]) markComplete(i);
}

void PlayerController::CheckWin() {
  if (const LevelManager* level = LevelManager::Inst.get()) {
    for (const auto& machine : level->MachineList) {
      if (!machine || !machine->Isfull) {
        _IsWin = false;
        break;
      }
      _IsWin = true;
    }
  }
  if (!_IsWin) return;

  GameManager* game = GameManager::Inst.get();
  if (game && game->hintTextBg) game->hintTextBg->setActive(false);
  auto& store = preferences(services());
  // The sale is owed from the win on, however the run ends before the photo pays it.
  store.setInt(keys::REWARDOWED, boundedSum(store.getInt(keys::REWARDOWED), tunables::kLevelReward, kMoneyBounds));
  // The next play of this level pays its coins again.
  if (game && store.hasKey(coinsTakenKey(game->PlayedLevel()))) store.setInt(coinsTakenKey(game->PlayedLevel()), 0);
  const int won = store.getInt(keys::CURRENTLEVEL);
  const int furthest = furthestLevel(services());
  const bool replayed = won < furthest;
  if (game && game->PlayingCustomOrder()) {
    // The player's own order leaves the campaign where it was: the next load plays that level.
    if (const engine::DataFolder* folder = services().get<engine::AppDataFolder>().folder()) {
      customOrderWon(*folder, log());
    }
  } else if (replayed) {
    // A finished level played again through its gallery door: the campaign goes on where it was.
    store.setInt(keys::CURRENTLEVEL, furthest);
  } else if (Lastlevel == won + 1) {
    // After the last level play goes on from level 1; the tutorial is not played again.
    store.setInt(keys::COMPLETEALLLEVEL, 1);
    IsLastLevel = true;
    store.setInt(keys::CURRENTLEVEL, 1);
    store.setInt(keys::FURTHESTLEVEL, 1);
  } else {
    store.setInt(keys::CURRENTLEVEL, won + 1);
    store.setInt(keys::FURTHESTLEVEL, won + 1);
  }
  if (!game) return;

  const auto& arts = game->CompletedArtList;
  const auto show = [&](std::size_t entry) {
    if (!game->ArtImages || entry >= arts.size()) return;
    game->ArtImages->setSprite(arts[entry]);
    game->ArtImages->object().setActive(true);
  };
  if (game->PlayingCustomOrder()) {
    if (!arts.empty()) show(arts.size() - 1);
  } else if (replayed) {
    if (won >= 1) show(static_cast<std::size_t>(won - 1));
  } else {
    game->ShowLastFinishedArt();
  }
  if (game->floatingJoystick) game->floatingJoystick->setActive(false);
  // Every machine is done, so no unlock hides the current-colour panel; the win does.
  hideCurrentColourPanel();
  startRoutine(game->CameraRotateOnWin());
}

}  // namespace game
