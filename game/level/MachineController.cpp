/*
 * Runs a bead machine from the character's first contact to a full stack. Contact starts a routine
 * that waits a second, refuses the other machines and sets IsLoading; from then on onFrame hands
 * out beads at the pace of DimondMoveSpeed until totalDiamondOneTime reaches 0 or the character
 * leaves. The beads go onto PlayerController's currentDiamondList, and placing them there raises
 * the count again. Tiles and percentages are looked up by letter index in the lists of
 * DesignManager and LevelManager.
 */
#include "game/level/MachineController.h"

#include "game/LetterKey.h"
#include "game/ads/AdsManager.h"
#include "game/assets/SymbolPicture.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/level/DesignManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineControllerLetters.h"
#include "game/level/MachineControllerStates.h"
#include "game/level/PlayerController.h"
#include "game/level/PlayerControllerContacts.h"
#include "game/script/ScriptBinding.h"
#include "game/storage/PreferenceKeys.h"
#include "game/storage/Preferences.h"
#include "game/storage/Settings.h"
#include "game/text/Strings.h"
#include "game/text/TranslatedText.h"
#include "game/ui/Motion.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenRunner.h"

namespace game {
namespace {

// The pad's resting tint: red 207, green 209, blue 229 of 255.
constexpr engine::Vec4 kPadColour{0.8117647f, 0.81960785f, 0.8980392f, 1.0f};
// Carried diamonds stand this far apart, the first at the anchor's origin.
constexpr float kStackSpacing = 0.1f;
// A target scale rather than a step, so scaling to 1 restores the pad when the character leaves.
constexpr float kPadGrownScale = 1.2f;

// Both checks are needed: a machine slot may be empty, and a level may have no line.
void hideHintLine(const engine::Ref<MachineController>& machine) {
  if (machine && machine->HintLineImg) machine->HintLineImg->setActive(false);
}

}  // namespace

// The machines and the dustbin share this one source, so a stop from either silences it for both.
// Without a SoundManager or a source the call does nothing.
void MachineController::switchLoadingSound(bool playing) {
  SoundManager* sounds = SoundManager::Inst.get();
  engine::AudioSource* source = sounds ? sounds->loadDiamondSound.get() : nullptr;
  if (!source) return;
  if (playing) {
    source->play();
  } else {
    source->stop();
  }
}

// Null when the object has no collider, so callers check it.
engine::Collider* MachineController::trigger() const { return object().get<engine::Collider>(); }

// The sign is worked out only here, so a later change of colourDone shows at the next call. With
// 12 of 12 beads placed, setRefusing(true) turns the trigger off and leaves Lock hidden.
void MachineController::setRefusing(bool refusing) {
  if (engine::Collider* volume = trigger()) volume->setEnabled(!refusing);
  if (Lock) Lock->setActive(refusing && !colourDone());
}

void MachineController::onCreate() {
  if (AlphabetText) AlphabetText->setText(DiamondAlphabet);
}

void MachineController::onFirstFrame() {
  // With the setting off nothing needs doing, since the tiles start in their own plain material.
  if (symbolsShown(services())) ShowSymbols();
  if (!BottomBase) return;
  if (auto* pad = BottomBase->get<engine::Image>()) pad->setColor(kPadColour);
  if (engine::Transform* inner = BottomBase->transform().child(0)) {
    if (auto* image = inner->object().get<engine::Image>()) image->setColor(kPadColour);
  }
}

void MachineController::onContactBegin(engine::Collider& other) {
  if (other.object().name() != contact_names::Player) return;
  PlayerController* player = PlayerController::Inst.get();
  // The cast keeps the comparison signed. With a Counter of 10, a character carrying 10 beads gets
  // neither the grown pad nor the routine, while one carrying 9 gets both.
  if (!player || static_cast<int>(player->currentDiamondList.size()) >= Counter) return;
  if (BottomBase) objectScale(*BottomBase, kPadGrownScale);
  loadDiamondCorotine = startRoutine(WaitAndLoadDiamond());
}

// Also runs when the character was turned away or left during the wait, so each step must do no
// harm when nothing was loading. totalDiamondOneTime is kept: leaving after 4 of 10 beads leaves 6
// for the next visit.
void MachineController::onContactEnd(engine::Collider& other) {
  if (other.object().name() != contact_names::Player) return;
  switchLoadingSound(false);
  if (BottomBase) objectScale(*BottomBase, 1.0f);
  IsLoading = false;
  stopRoutine(loadDiamondCorotine);
  if (MachineAnim) MachineAnim->play(machine_states::Idle);
  if (Loading) Loading->setActive(false);
}

engine::Routine MachineController::WaitAndLoadDiamond() {
  // A character who leaves within this second changes no tiles, locks or panel, because
  // onContactEnd stops the routine before it gets further.
  co_await engine::waitSeconds(1.0f);
  const int i = letterIndex(DiamondAlphabet);
  HighlightAlphabet(i);
  LevelManager* level = LevelManager::Inst.get();
  if (level) {
    for (const auto& machine : level->MachineList) {
      if (!machine) continue;
      // This machine must not refuse: its trigger has to stay on while it serves the character.
      if (machine.get() == this) {
        if (PercentageText) PercentageText->object().setActive(true);
        continue;
      }
      if (machine->PercentageText) machine->PercentageText->object().setActive(false);
      // The others keep refusing after the character steps off, which holds the stack to one
      // letter, until PlayerController::unlockMachines opens them.
      machine->setRefusing(true);
    }
  }
  if (PlayerController* player = PlayerController::Inst.get()) {
    if (player->CurrentColorFillPopup) {
      motion::popTo(*this, *player->CurrentColorFillPopup, 1.0f, 1.0f, engine::Ease::OutBounce);
    }
    if (player->CurrentColorAlphabet) player->CurrentColorAlphabet->setText(DiamondAlphabet);
    // knowsLetter has to come first, as placedFraction indexes the lists without checking.
    if (player->CurrentColorFillAmount && level && knowsLetter(*level, i)) {
      player->CurrentColorFillAmount->setFillAmount(placedFraction(*level, i));
    }
  }
  if (AdsManager::instance) AdsManager::instance->ShowInterstitial();
  switchLoadingSound(true);
  // The routine ends just below and onFrame does the handing out. Stopping the routine therefore
  // does not stop the loading, which is why onContactEnd and stackFull clear this flag as well.
  IsLoading = true;
  if (Lock) Lock->setActive(false);
  if (MachineAnim) MachineAnim->play(machine_states::MachineAnim);
  if (Loading) Loading->setActive(true);
}

void MachineController::onFrame() {
  if (!IsLoading) return;
  timer += clock().frameTime;
  // Tested before the timer, so stackFull follows on the frame after the last bead instead of a
  // whole interval later.
  if (totalDiamondOneTime <= 0) {
    stackFull();
    return;
  }
  const GameManager* game = GameManager::Inst.get();
  if (game && timer >= game->DimondMoveSpeed) {
    DiamondLoading();
    // Starts again from zero instead of carrying the excess over, so a long frame hands out one
    // bead and not a burst.
    timer = 0.0f;
  }
}

void MachineController::stackFull() {
  PlayerController* player = PlayerController::Inst.get();
  // The count can be used up while nothing is carried, so the label needs a living top bead to
  // appear.
  if (player && player->Maxpopup && !player->currentDiamondList.empty() && player->currentDiamondList.back()) {
    engine::SceneObject& label = *player->Maxpopup;
    // On the character rather than the top bead: the stack's fit (CarriedStackFit) may press the
    // beads flat, and stands the label above them, facing the camera.
    label.setActive(true);
    label.transform().setParent(&player->transform());
  }
  // Without this onFrame would come back here on every frame, as the count stays at 0 until a bead
  // is placed or the count is reset.
  IsLoading = false;
  stopRoutine(loadDiamondCorotine);
  switchLoadingSound(false);
  if (MachineAnim) MachineAnim->play(machine_states::Idle);
  if (Loading) Loading->setActive(false);

  // The rest is the tutorial's next step: the hint moves to the art and the lines to the first two
  // machines go out. PlayerController::placeBead shows the first machine's line again once the
  // stack is empty.
  if (!inTutorialLevel(services())) return;
  GameManager* game = GameManager::Inst.get();
  LevelManager* level = LevelManager::Inst.get();
  if (!game || !level) return;
  if (level->Shape) game->hint(level->Shape->transform(), 2);
  if (game->hintTextView) say(*game->hintTextView, "put_in_art");
  for (std::size_t m = 0; m < 2 && m < level->MachineList.size(); ++m) hideHintLine(level->MachineList[m]);
}

void MachineController::DiamondLoading() {
  PlayerController* player = PlayerController::Inst.get();
  const GameManager* game = GameManager::Inst.get();
  if (!player || !game || !player->diamondParent) return;
  engine::SceneObject& diamond = scene().instantiate(DiamondPrefab, player->diamondParent.get());
  diamond.transform().setLocalPosition({0.0f, 0.0f, 0.0f});
  // Taken before the bead joins the list, so the size is the number of beads below it: the first
  // goes to 0, the fourth to 0.3.
  const float height = kStackSpacing * static_cast<float>(player->currentDiamondList.size());
  // The rise lasts as long as the interval between beads, so one bead settles about when the next
  // appears.
  engine::moveTo(tweens(), diamond.transform(), {0.0f, height, 0.0f}, game->DimondMoveSpeed, engine::TweenSpace::Local);
  player->currentDiamondList.emplace_back(diamond);
  // placeBead is reached only for tiles whose name equals this key, so it must match the beads in
  // the stack.
  player->CurrentDiamondAlphabet = DiamondAlphabet;
  // Reached only when a bead was really made; the early return above leaves the count as it was.
  --totalDiamondOneTime;
}

// A machine without a symbol material uses the plain one even while the setting is on.
void MachineController::HighlightAlphabet(int index) {
  setTileMaterial(index,
                  symbolsShown(services()) && SymbolHighLightMetrial ? SymbolHighLightMetrial : HighLightMetrial);
}

void MachineController::UnHighlightAlphabet(int index) {
  setTileMaterial(index,
                  symbolsShown(services()) && SymbolUnHighLightMetrial ? SymbolUnHighLightMetrial : UnHighLightMetrial);
}

void MachineController::ShowSymbols() {
  if (DiamondAlphabet.empty()) return;
  const char letter = DiamondAlphabet[0];
  if (symbolsShown(services())) {
    for (const auto& [face, plain] : {std::pair{SymbolHighLightMetrial, HighLightMetrial},
                                      std::pair{SymbolUnHighLightMetrial, UnHighLightMetrial}}) {
      // A picture is made only where none is set yet, so switching the setting back and forth
      // reuses it. It takes its colour from the plain material.
      if (face && plain && !face->mainTexture) face->mainTexture = symbolPicture(letter, plain->color, log());
    }
  }
  const int index = letterIndex(DiamondAlphabet);
  if (IsLoading) {
    HighlightAlphabet(index);
  } else {
    UnHighlightAlphabet(index);
  }
}

void MachineController::setTileMaterial(int index, const engine::MaterialHandle& material) {
  const DesignManager* design = DesignManager::Inst.get();
  // The negative test comes before the cast, which would turn -1 into a huge index.
  if (!design || index < 0 || static_cast<std::size_t>(index) >= design->colorTile.size()) return;
  // Painted tiles have their renderer disabled; they take the material all the same.
  for (const auto& tile : design->colorTile[static_cast<std::size_t>(index)].alphabetList) {
    if (!tile) continue;
    if (auto* renderer = tile->get<engine::MeshRenderer>()) renderer->setMaterial(material);
  }
}

void MachineController::objectScale(engine::SceneObject& obj, float val) {
  engine::scaleTo(tweens(), obj.transform(), val, 0.2f);
}

void MachineController::SetPercent(int index) {
  const LevelManager* level = LevelManager::Inst.get();
  if (!level || !knowsLetter(*level, index)) return;
  if (FillImage) FillImage->setFillAmount(placedFraction(*level, index));
  // Read back from the image, which keeps the amount within [0, 1], so the text never passes 100%.
  const MachineController* shown = level->MachineList[static_cast<std::size_t>(index)].get();
  if (!PercentageText || !shown || !shown->FillImage) return;
  // The cast drops the fraction: 2 of 3 beads show as 66%, and 100% appears only with a full bar.
  const int percent = static_cast<int>(shown->FillImage->fillAmount() * 100.0f);
  say(*PercentageText,
      [percent](const Strings& strings) { return strings.format("percent", {strings.number(percent)}); });
}

void bindScript(ScriptBinding& script, const MachineController*) {
  using M = MachineController;
  // The strings are the names scripts use, so renaming a field leaves them valid. The bead counts,
  // the prefab and the materials are not bound.
  script.field<&M::AlphabetText>("AlphabetText")
      .field<&M::PercentageText>("PercentageText")
      .field<&M::MachineAnim>("MachineAnim")
      .field<&M::FillImage>("FillImage")
      .field<&M::Lock>("Lock")
      .field<&M::Loading>("Loading")
      .field<&M::BottomBase>("BottomBase")
      .field<&M::CompleteSigh>("CompleteSigh")
      .field<&M::HintLineImg>("HintLineImg");
}

}  // namespace game
