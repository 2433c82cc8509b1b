/*
 * Turns the character's contacts into play and keeps the character inside the level. Touching a
 * tile of the carried letter moves the top bead from currentDiamondList onto it, then updates the
 * machine's trip count, the level's placed count and the bars. The last bead of a stack also
 * restores the tiles' material and reopens the unfinished machines. That order matters: colourDone
 * reads the machine's bar, so SetPercent must run before unlockMachines.
 */
#include "game/level/PlayerController.h"

#include <string>

#include "game/LetterKey.h"
#include "game/ads/AdsManager.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/level/MachineControllerLetters.h"
#include "game/level/PlayerControllerContacts.h"
#include "game/script/ScriptBinding.h"
#include "game/storage/PreferenceKeys.h"
#include "game/storage/Preferences.h"
#include "game/storage/Settings.h"
#include "game/text/ColourHint.h"
#include "game/ui/Motion.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

// From this z northwards the capsule has the stored (upgradeable) radius; south of it, and
// everywhere once the level is won, it is narrow.
constexpr float kWideRadiusFromZ = -0.5f;
constexpr float kNarrowRadius = 0.2f;
// Held until the next every-frame step sets the radius again.
constexpr float kEmptiedRadius = 0.5f;
// A placed diamond's local scale under its tile.
constexpr engine::Vec3 kPlacedDiamondScale{325.0f, 300.0f, 325.0f};
constexpr float kDoorSwingSeconds = 0.2f;
constexpr float kDoorOpenYaw = 90.0f;
constexpr engine::Vec3 kCoinPosition{0.0f, 2.5f, 0.0f};
constexpr float kCoinScale = 15.0f;

// The two wings turn by opposite angles, so at 90 one goes to 90 and the other to -90; a yaw of 0
// closes both. A missing wing is skipped.
void swingDoor(engine::TweenRunner& tweens, engine::Transform& door, float yaw) {
  if (engine::Transform* wing = door.child(0)) engine::rotateTo(tweens, *wing, {0.0f, yaw, 0.0f}, kDoorSwingSeconds);
  if (engine::Transform* wing = door.child(1)) engine::rotateTo(tweens, *wing, {0.0f, -yaw, 0.0f}, kDoorSwingSeconds);
}

}  // namespace

engine::CapsuleCollider* PlayerController::capsule() const { return object().get<engine::CapsuleCollider>(); }

void PlayerController::setCapsuleRadius(float radius) {
  engine::CapsuleCollider* collider = capsule();
  // A radius change counts as a move for the trigger pass, so an unchanged one is not written.
  if (collider && collider->radius() != radius) collider->setRadius(radius);
}

void PlayerController::onFrame() {
  if (IsDusting) dustingStep();
  // The boundary itself counts as wide: z = -0.5 gives rediusOfPlayerCollider, z = -0.6 gives 0.2.
  const bool wide = transform().position().z >= kWideRadiusFromZ && !_IsWin;
  setCapsuleRadius(wide ? rediusOfPlayerCollider : kNarrowRadius);
  completionTest();
}

void PlayerController::onPhysicsStep() {
  const LevelManager* level = LevelManager::Inst.get();
  if (!level) return;
  engine::Transform& placement = transform();
  engine::Vec3 position = placement.position();
  if (position.z >= level->BorderZForword) position.z = level->BorderZForword;
  if (position.z <= level->BorderZBack) position.z = level->BorderZBack;
  if (position.x <= level->BorderXLeft) position.x = level->BorderXLeft;
  if (position.x >= level->BorderXRight) position.x = level->BorderXRight;
  // Written only when a border was crossed, so a character inside the rectangle is left alone.
  // With BorderXRight at 4, an x of 4.3 becomes 4, and y is kept.
  if (position != placement.position()) placement.setPosition(position);
}

void PlayerController::onContactBegin(engine::Collider& other) {
  engine::SceneObject& touched = other.object();
  const std::string& name = touched.name();
  // Matched as part of the name, so a dustbin whose name has more text around the word still
  // counts. The other names must match exactly.
  if (name.find(contact_names::Dustbin) != std::string::npos) enterDustbin(touched.transform().child(1));
  // Tiles are named by their letter key. CurrentDiamondAlphabet keeps its value after the last
  // bead is placed, so the empty test is what stops placeBead from calling back() on an empty
  // list.
  if (name == CurrentDiamondAlphabet && !currentDiamondList.empty()) placeBead(touched);
  if (name == contact_names::Door) swingDoor(tweens(), touched.transform(), kDoorOpenYaw);
  if (name == contact_names::LevelTrigger) {
    log().info("In collision" + name);
    IsLevelLoadCollision = true;
    LoadLevelOnCollision(other);
  }
}

void PlayerController::onContactEnd(engine::Collider& other) {
  const std::string& name = other.object().name();
  if (name.find(contact_names::Dustbin) != std::string::npos) leaveDustbin();
  if (name == contact_names::Door) swingDoor(tweens(), other.object().transform(), 0.0f);
  if (name == contact_names::LevelTrigger) leavePlayDoor(other.object());
}

void PlayerController::placeBead(engine::SceneObject& tile) {
  if (Maxpopup && Maxpopup->activeSelf()) Maxpopup->setActive(false);
  // Without its box the tile cannot be touched again and take a second bead.
  if (auto* box = tile.get<engine::BoxCollider>()) scene().destroy(*box);
  if (SoundManager::Inst) SoundManager::Inst->SetDiamond_Sound();

  const int i = letterIndex(CurrentDiamondAlphabet);
  LevelManager* level = LevelManager::Inst.get();
  MachineController* machine =
      level && knowsLetter(*level, i) ? level->MachineList[static_cast<std::size_t>(i)].get() : nullptr;
  if (machine) {
    // Each bead placed makes room for another: a full load of 10 leaves the count at 0, and after
    // three placings the machine can add three to the seven still carried.
    ++machine->totalDiamondOneTime;
    ++level->fillDiamondCounter[static_cast<std::size_t>(i)];
    // Must follow the increment above, since the bar and the text are worked out from the placed
    // count.
    machine->SetPercent(i);
    if (CurrentColorFillAmount) CurrentColorFillAmount->setFillAmount(placedFraction(*level, i));
  }

  if (engine::SceneObject* top = currentDiamondList.back().get()) {
    top->transform().setParent(&tile.transform());
    // Fetches the bead just attached, which relies on the tile having had no child before.
    engine::Transform& placed = *tile.transform().child(0);
    placed.setLocalPosition({0.0f, 0.0f, 0.0f});
    placed.setRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    placed.setLocalScale(kPlacedDiamondScale);
  }
  // Popped even when the bead's object is gone, so the list still shrinks by one for each tile
  // filled.
  currentDiamondList.pop_back();
  // The bead now stands in for the tile. The tile's object stays as its parent and still receives
  // material changes.
  if (auto* renderer = tile.get<engine::MeshRenderer>()) renderer->setEnabled(false);

  if (currentDiamondList.empty()) {
    setCapsuleRadius(kEmptiedRadius);
    GameManager* game = GameManager::Inst.get();
    if (game) {
      // The hint goes back to the first machine, whichever letter was just placed.
      if (level && !level->MachineList.empty() && level->MachineList[0]) {
        game->hint(level->MachineList[0]->transform(), 100);
      }
      if (game->hintTextView) {
        sayColourHint(*game->hintTextView, "get_diamond", tile.name(), symbolsShown(services()));
      }
    }
    // Undoes for the first machine what MachineController::stackFull did when it hid the lines.
    // HintLineImg is null where the level has none.
    if (inTutorialLevel(services()) && level && !level->MachineList.empty() && level->MachineList[0] &&
        level->MachineList[0]->HintLineImg) {
      level->MachineList[0]->HintLineImg->setActive(true);
    }
    // Comes after SetPercent above, so a colour finished by this very bead already counts as done
    // and its machine stays shut.
    stackEmptied(i);
  }
  // Asked after every bead placed, not only when the stack runs out.
  if (AdsManager::instance) AdsManager::instance->ShowInterstitial();
}

// `letter` must be one the level knows, as the machines are reopened only past that check.
void PlayerController::stackEmptied(int letter) {
  LevelManager* level = LevelManager::Inst.get();
  if (!level || !knowsLetter(*level, letter)) return;
  if (MachineController* machine = level->MachineList[static_cast<std::size_t>(letter)].get()) {
    machine->UnHighlightAlphabet(letter);
    machine->totalDiamondOneTime = machine->Counter;
  }
  unlockMachines();
}

// Lets the character choose a machine again. Finished colours go on refusing, and Lock ends up
// hidden on every machine: an unfinished one no longer refuses, and a finished one never shows it.
void PlayerController::unlockMachines() {
  const LevelManager* level = LevelManager::Inst.get();
  if (!level) return;
  for (const auto& machine : level->MachineList) {
    if (!machine) continue;
    const bool done = machine->colourDone();
    machine->setRefusing(done);
    // One unfinished colour is enough to fold the panel away; with all of them done this leaves it
    // as it is.
    if (!done) hideCurrentColourPanel();
  }
}

void PlayerController::hideCurrentColourPanel() {
  if (CurrentColorFillPopup) {
    motion::popTo(*this, *CurrentColorFillPopup, 0.0f, 0.5f, engine::Ease::OutBounce);
  }
}

// The position and scale are local, so the coin appears 2.5 above the parent's origin in the
// parent's own space and its size follows the parent's scale.
void PlayerController::CoinSpowning(engine::Transform& parent) {
  engine::SceneObject& coin = scene().instantiate(CoinPrefab, &parent);
  coin.transform().setLocalPosition(kCoinPosition);
  coin.transform().setLocalScale(engine::Vec3(kCoinScale));
}

void PlayerController::PlayFootSound() {
  if (SoundManager::Inst) SoundManager::Inst->playerRun_Sound();
}

void bindScript(ScriptBinding& script, const PlayerController*) {
  using P = PlayerController;
  script.field<&P::diamondParent>("diamondParent")
      .field<&P::currentDiamondList>("currentDiamondList")
      .field<&P::Maxpopup>("Maxpopup")
      .field<&P::currTriggerd>("currTriggerd")
      .field<&P::CompleteColorPopup>("CompleteColorPopup")
      .field<&P::CompleteColorAlphabet>("CompleteColorAlphabet")
      .field<&P::CompleteColorSign>("CompleteColorSign")
      .field<&P::CurrentColorFillPopup>("CurrentColorFillPopup")
      .field<&P::CurrentColorAlphabet>("CurrentColorAlphabet")
      .field<&P::CurrentColorFillAmount>("CurrentColorFillAmount");
  // These two are methods that scripts can call, unlike the fields bound above.
  script.operation<&P::DustbinCall>("DustbinCall").operation<&P::CheckWin>("CheckWin");
}

}  // namespace game
