/*
 * Starts a level scene from the stored progress and runs it up to the moment play begins. onCreate
 * brings the stored numbers within bounds, pays a reward still owed and clones the level template;
 * onFirstFrame then fills the top bar, and TapToStart hands control to the player, setting up the
 * machines first if this is the tutorial. The preference store is the state these steps share, so
 * the order of the writes in onCreate matters to the reads after them. bindScript lists the fields
 * and operations that scripts can reach by name.
 */
#include "game/flow/GameManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/audio/SoundManager.h"
#include "game/flow/SaveLoad.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/level/PlayerController.h"
#include "game/script/ScriptBinding.h"
#include "game/storage/PreferenceKeys.h"
#include "game/storage/Preferences.h"
#include "game/storage/Settings.h"
#include "game/storage/StoredValues.h"
#include "game/text/ColourHint.h"
#include "game/text/Strings.h"
#include "game/text/TranslatedText.h"
#include "game/ui/UICoinAnimation.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace game {
void GameManager::onCreate() {
  application().setScreenNeverSleeps(true);
  Inst = this;
  auto& store = preferences(services());
  // The total has to be settled before payOwedReward, which reads it from the store without a
  // fallback and adds to it.
  keepStoredInt(services(), keys::TOTALMONEY, TOTALMONEY, kMoneyBounds);
  payOwedReward();
  keepStoredInt(services(), keys::CURRENTLEVEL, 0);

  const auto& templates = TESTLevel ? TESTLevelList : LevelList;
  int n = store.getInt(keys::CURRENTLEVEL);
  // With 12 templates a stored 40 becomes 1. A list with a single template falls back to 0, and so
  // does an empty one, for which the cloning below is skipped.
  if (n < 0 || n >= static_cast<int>(templates.size())) {
    // A tampered or stale number would pick no template; play on from level 1 instead.
    const int fallback = templates.size() > 1 ? 1 : 0;
    log().info(fmt::format("Stored level {} names no level template; playing level {}", n, fallback));
    n = fallback;
    // Written back because later reads, such as the one in PlayingCustomOrder, take the level from
    // the store and not from `n`.
    store.setInt(keys::CURRENTLEVEL, n);
  }
  // The furthest level is never behind the one being played: a level the player was sent to counts
  // as reached.
  const int campaign = PlayerC ? PlayerC->Lastlevel : static_cast<int>(templates.size());
  // For example, playing level 5 with a stored furthest level of 3 raises the furthest to 5, while
  // playing level 2 leaves the 3 alone.
  if (keepStoredInt(services(), keys::FURTHESTLEVEL, n, {0, std::max(0, campaign - 1)}) < n) {
    store.setInt(keys::FURTHESTLEVEL, n);
  }
  // Either way the index fits `templates`: `n` was checked against that list, and a custom order
  // counts only outside test mode, where the list is LevelList, the one PlayingCustomOrder checks
  // against.
  playedLevel = TESTLevel || !PlayingCustomOrder() ? n : CustomOrderLevel;
  if (!templates.empty()) {
    const int played = playedLevel;
    engine::SceneObject& level = scene().instantiate(templates[static_cast<std::size_t>(played)]);
    Level = level;
    level.transform().setPosition(kLevelPosition);
    // Names count from 1 while templates count from 0, so the tutorial, entry 0, is "Level 1".
    level.setName(fmt::format("Level {}", played + 1));
    if (CurrentLevelText) {
      if (PlayingCustomOrder()) {
        say(*CurrentLevelText, "your_picture");
      } else {
        say(*CurrentLevelText, [played](const Strings& strings) { return strings.count("level_number", played + 1); });
      }
    }
  }

  // The members are the first-launch values; from here on the stored numbers are the ones in
  // force.
  keepStoredInt(services(), keys::CURRENTSTACKSIZE, CURRENTSTACKSIZE, kStackSizeBounds);
  keepStoredInt(services(), keys::CURRENTSTACKPRIIZE, CURRENTSTACKPRIIZE, kPriceBounds);
  keepStoredFloat(services(), keys::CURRENTSPEED, static_cast<float>(CURRENTSPEED), kSpeedBounds);
  keepStoredInt(services(), keys::CURRENTSPEEDPRIIZE, CURRENTSPEEDPRIIZE, kPriceBounds);
  const float radius =
      keepStoredFloat(services(), keys::CURRENTPLAYERCOLLIDERSIZE, CURRENTRADIUSOFPLAYER, kColliderRadiusBounds);
  if (PlayerC) PlayerC->rediusOfPlayerCollider = radius;

  // This is the stored size itself, without the step of the next upgrade. onFirstFrame calls
  // updateUpgradeData, which writes the label again.
  if (StackSize) sayNumber(*StackSize, store.getInt(keys::CURRENTSTACKSIZE));
  if (SpeedSize) sayDecimal(*SpeedSize, store.getFloat(keys::CURRENTSPEED));
  if (floatingJoystick) floatingJoystick->setActive(false);
  unlockedkeychain.clear();
}

// Without the key it returns before touching the store, so a player who is owed nothing gets no
// new entry. It relies on onCreate having settled the money total first.
void GameManager::payOwedReward() {
  auto& store = preferences(services());
  if (!store.hasKey(keys::REWARDOWED)) return;
  const int owed = keepStoredInt(services(), keys::REWARDOWED, 0, kMoneyBounds);
  if (owed == 0) return;
  // Cleared before the coins are added, so a run that ends between the two writes does not find
  // the same reward and pay it twice.
  store.setInt(keys::REWARDOWED, 0);
  // The sum is kept within the money bounds, so a large reward on a nearly full purse cannot pass
  // the upper one.
  store.setInt(keys::TOTALMONEY, boundedSum(store.getInt(keys::TOTALMONEY), owed, kMoneyBounds));
  log().info(fmt::format("Paid the {} coins of a level won before the game was left", owed));
}

// An order of -1 means none is waiting. The index is checked against LevelList even in test mode,
// and while the stored level is the tutorial the order stays waiting. The stored level is read
// afresh on each call, so the answer can change once it is rewritten.
bool GameManager::PlayingCustomOrder() const {
  return CustomOrderLevel >= 0 && CustomOrderLevel < static_cast<int>(LevelList.size()) &&
         storedLevel(services()) != kTutorialLevel;
}

void GameManager::onFirstFrame() {
  if (soundBtn && SoundManager::Inst) soundBtn->setSprite(SoundManager::Inst->GetSound() == 1 ? soundOn : soundOff);
  if (musicBtn && SoundManager::Inst) musicBtn->setSprite(SoundManager::Inst->GetMusic() == 1 ? musicOn : musicOff);
  // A change of 0 gets the coin counts written without altering the total.
  updateMoney(0);
  updateUpgradeData();
  // The stored progress tells which art was finished last; a tutorial or first level has none yet.
  if (!ShowLastFinishedArt() && ArtImages) ArtImages->object().setActive(false);
}

// Works out the picture from the furthest level reached: with 4 as the furthest, level 3 was
// finished last and its picture is entry 2. The entry starts at -1, which stands for no finished
// level and makes the function return false before it touches the image.
bool GameManager::ShowLastFinishedArt() {
  const auto& store = preferences(services());
  const int next = furthestLevel(services());
  int entry = -1;
  // Art picture k belongs to level k + 1, so the level before the furthest reached is entry next - 2.
  if (next >= 2) entry = next - 2;
  // A furthest level of 1 alone would mean that nothing is finished, so the flag for a completed
  // campaign tells the two cases apart. With a Lastlevel of 10 the campaign's final level is 9,
  // and its picture is entry 8.
  if (next == 1 && store.getInt(keys::COMPLETEALLLEVEL) == 1 && PlayerC) entry = PlayerC->Lastlevel - 2;
  if (!ArtImages || entry < 0 || entry >= static_cast<int>(CompletedArtList.size())) return false;
  ArtImages->setSprite(CompletedArtList[static_cast<std::size_t>(entry)]);
  ArtImages->object().setActive(true);
  return true;
}

// Begins play after the tap. Ordinary levels only switch the hints off; the tutorial turns them on
// and stages its first three machines so that a single one is open.
void GameManager::TapToStart() {
  if (SoundManager::Inst) SoundManager::Inst->BtnClick_Sound();
  if (PlayerC) PlayerC->isGameStart = true;
  if (!inTutorialLevel(services())) {
    isHint = false;
    if (hintArrow) hintArrow->setActive(false);
  } else {
    isHint = true;
    if (hintArrow) hintArrow->setActive(true);
    LevelManager* levelManager = LevelManager::Inst.get();
    // With fewer than three machines nothing is staged and no first hint is given, though the
    // arrow is already on.
    if (levelManager && levelManager->MachineList.size() >= 3) {
      auto& machines = levelManager->MachineList;
      // Beads for machines 0, 1 and 2, in the order of MachineList. The capacity and the current
      // count get the same number, so each machine starts full.
      constexpr int kLoads[3] = {30, 30, 10};
      for (std::size_t i = 0; i < 3; ++i) {
        if (machines[i]) machines[i]->totalDiamondOneTime = kLoads[i];
      }
      for (std::size_t i = 0; i < 3; ++i) {
        if (machines[i]) machines[i]->Counter = kLoads[i];
      }
      // Machines 0 and 2 turn the player away, which leaves machine 1, the one the hint points at,
      // as the place to go first. Their percentage labels are hidden along with that.
      for (const std::size_t locked : {std::size_t{0}, std::size_t{2}}) {
        MachineController* machine = machines[locked].get();
        if (!machine) continue;
        machine->setRefusing(true);
        if (machine->PercentageText) machine->PercentageText->object().setActive(false);
      }
      if (machines[1]) hint(machines[1]->transform(), 1);
      // hint() takes only the target and a number, so the caller has to supply the bubble's words.
      if (hintTextView) sayColourHint(*hintTextView, "get_bead", "B", symbolsShown(services()));
    }
  }
  // Common to both kinds of level: onCreate hid the joystick, and the music button was built
  // inactive.
  if (floatingJoystick) floatingJoystick->setActive(true);
  if (musicBtn) musicBtn->object().setActive(true);
}

// The pointer has no name and is not read; its type alone picks this overload for GameManager.
void bindScript(ScriptBinding& script, const GameManager*) {
  using G = GameManager;
  // Each string is the name registered for the member beside it, so a member renamed in C++ can
  // keep its string and scripts stay unaffected. Settings such as CustomOrderLevel and the
  // starting prices are not in the list.
  script.field<&G::PlayerC>("PlayerC")
      .field<&G::MachineParent>("MachineParent")
      .field<&G::totalCoinText>("totalCoinText")
      .field<&G::totalcoinPosePanel>("totalcoinPosePanel")
      .field<&G::TopPanel>("TopPanel")
      .field<&G::UpgradePanel>("UpgradePanel")
      .field<&G::UpgradePopup>("UpgradePopup")
      .field<&G::NotEnoughMoneyPanel>("NotEnoughMoneyPanel")
      .field<&G::NotEnoughMoneyPopup>("NotEnoughMoneyPopup")
      .field<&G::NotVideoPanel>("NotVideoPanel")
      .field<&G::NotVideoPopup>("NotVideoPopup")
      .field<&G::StackSize>("StackSize")
      .field<&G::StackPrize>("StackPrize")
      .field<&G::SpeedSize>("SpeedSize")
      .field<&G::SpeedPrize>("SpeedPrize")
      .field<&G::StackButton>("StackButton")
      .field<&G::SpeedButton>("SpeedButton")
      .field<&G::LevelCompletePanel>("LevelCompletePanel")
      .field<&G::Level>("Level")
      .field<&G::UnlockCompletedArtPanel>("UnlockCompletedArtPanel")
      .field<&G::UnlockCompletedArtPopup>("UnlockCompletedArtPopup")
      .field<&G::ArtBg>("ArtBg")
      .field<&G::ArtImages>("ArtImages")
      .field<&G::frame>("frame")
      .field<&G::SelectedBtnRingList>("SelectedBtnRingList")
      .field<&G::CurrentLevelText>("CurrentLevelText")
      .field<&G::soundBtn>("soundBtn")
      .field<&G::musicBtn>("musicBtn")
      .field<&G::hintArrow>("hintArrow")
      .field<&G::hintTarget>("hintTarget")
      .field<&G::hintTextBg>("hintTextBg")
      .field<&G::hintTextView>("hintTextView")
      .field<&G::ExitPanel>("ExitPanel")
      .field<&G::ExitPopup>("ExitPopup")
      .field<&G::ExitQuestion>("ExitQuestion")
      .field<&G::ExitYes>("ExitYes")
      .field<&G::SavedArt>("SavedArt")
      .field<&G::KeychainPos>("KeychainPos")
      .field<&G::ParticleOnFrame>("ParticleOnFrame")
      .field<&G::KeychainScrallviewpanel>("KeychainScrallviewpanel")
      .field<&G::SellButton>("SellButton")
      .field<&G::CapturePoseCamera>("CapturePoseCamera")
      .field<&G::CapturePosCanvas>("CapturePosCanvas")
      .field<&G::CapturePosBG>("CapturePosBG")
      .field<&G::CaptureImg>("CaptureImg")
      .field<&G::CaptureFlash>("CaptureFlash")
      .field<&G::CapturePosImagePopup>("CapturePosImagePopup")
      .field<&G::NextButton>("NextButton")
      .field<&G::CoinAnim>("CoinAnim")
      .field<&G::StartingPoint>("StartingPoint")
      .field<&G::EndingPoint>("EndingPoint")
      .field<&G::floatingJoystick>("floatingJoystick")
      .field<&G::keychainButtonList>("keychainButtonList");
  // Upgrades are reachable through their button handlers only; growStack and growSpeed, which
  // change the stored values directly, are left out, as are the routines.
  script.operation<&G::TapToStart>("TapToStart")
      .operation<&G::updateMoney>("updateMoney")
      .operation<&G::OpenUpgradePanel>("OpenUpgradePanel")
      .operation<&G::CloseUpgradePanel>("CloseUpgradePanel")
      .operation<&G::StackUpgradeButtonClick>("StackUpgradeButtonClick")
      .operation<&G::SpeedUpgradeButtonClick>("SpeedUpgradeButtonClick")
      .operation<&G::StackWatchVideoClick>("StackWatchVideoClick")
      .operation<&G::SpeedWatchVideoClick>("SpeedWatchVideoClick")
      .operation<&G::OnSoundButtonclick>("OnSoundButtonclick")
      .operation<&G::OnMusicButtonclick>("OnMusicButtonclick")
      .operation<&G::ExitYesButtonClick>("ExitYesButtonClick")
      .operation<&G::ExitNoButtonClick>("ExitNoButtonClick")
      .operation<&G::ShowPose>("ShowPose")
      .operation<&G::AddToStoreButtonClick>("AddToStoreButtonClick")
      .operation<&G::IronActivate>("IronActivate")
      .operation<&G::PressedArt>("PressedArt")
      .operation<&G::KeychainButtonclick>("KeychainButtonclick")
      .operation<&G::nextLevelButtonClick>("nextLevelButtonClick");
}

}  // namespace game
