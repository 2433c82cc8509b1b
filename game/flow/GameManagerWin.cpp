#include <algorithm>

#include "game/Tunables.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/level/DesignManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/level/PlayerController.h"
#include "game/level/UpgradeControllar.h"
#include "game/movement/Camera_Follow.h"
#include "game/movement/ViewFraming.h"
#include "game/rooms/Dragging.h"
#include "game/rooms/StartingRoomManager.h"
#include "game/storage/Preferences.h"
#include "game/storage/SaveSystem.h"
#include "game/storage/Settings.h"
#include "game/ui/Motion.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Slider.h"

namespace game {
namespace {

// Where the paper and the iron stand in the starting room while the art is ironed, and where they
// go once it is pressed (world coordinates).
constexpr float kPaperInX = -14.4f;
constexpr float kPaperOutX = 10.0f;
constexpr float kIronInZ = -3.2f;
constexpr float kIronOutZ = -5.0f;
constexpr float kSlideSeconds = 1.0f;

constexpr float kWideningDegreesPerSecond = 20.0f;
// Pressed, the art hops once in place while it flips face down.
constexpr engine::Vec3 kFlippedArt{0.0f, 180.0f, 180.0f};
constexpr float kFlipJumpHeight = 0.5f;
constexpr float kFlipSeconds = 1.0f;
constexpr float kCameraTiltSeconds = 0.5f;
// The keychain choice shows this many metres across, the art and its keychains a little below the
// middle, clear of the chooser at the top.
constexpr float kKeychainViewSpan = 1.6f;
constexpr float kKeychainViewLowered = 0.4f;
// A screen squarer than the camera's design shows the same width in less height, so the keychain
// stands taller on it: from a 9 : 16 phone to a 3 : 4 tablet it sits lower, clear of the Sell
// button under the chooser.
constexpr float kKeychainViewLoweredPerAspect = 1.0f;
constexpr float kKeychainViewLoweredMost = 0.6f;
// Wider than square (a desktop page, a landscape window), the view keeps a square view's
// height and shows more to the sides, so the keychain stays below the chooser and the Sell button.
constexpr float kKeychainViewWidestShape = 1.0f;
// Where the view aims, from the art's middle (0) to the keychains beyond its far edge (1).
constexpr float kKeychainViewToward = 0.25f;

// Taking the sound as a member pointer keeps the test for a missing manager in one place.
void playSound(void (SoundManager::*sound)()) {
  if (SoundManager* manager = SoundManager::Inst.get()) (manager->*sound)();
}

void setActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->setActive(active);
}

void setBrainEnabled(engine::Camera* camera, bool enabled) {
  if (!camera) return;
  if (auto* brain = camera->object().get<engine::CameraBrain>()) brain->setEnabled(enabled);
}

// Every placed bead takes the pressed mesh; its second material becomes its first.
void pressBeads(const DesignManager& design) {
  const engine::Transform& art = design.transform();
  for (int i = 0; i < static_cast<int>(design.colorTile.size()) && i < art.childCount(); ++i) {
    const auto& tiles = design.colorTile[static_cast<std::size_t>(i)].alphabetList;
    // The shorter of the two counts is the limit: ten children and twelve listed tiles give ten
    // passes.
    const int count = std::min(art.child(i)->childCount(), static_cast<int>(tiles.size()));
    for (int j = 0; j < count; ++j) {
      const engine::SceneObject* tile = tiles[static_cast<std::size_t>(j)].get();
      // The bead is the first child of its tile; a tile without one, or a bead without a renderer,
      // is skipped.
      const engine::Transform* bead = tile ? tile->transform().child(0) : nullptr;
      auto* renderer = bead ? bead->object().get<engine::MeshRenderer>() : nullptr;
      if (!renderer) continue;
      renderer->mesh = design.PressedMesh;
      // Slot 1 takes the material of slot 0, so both slots look alike. With a single material
      // there is no slot 1 to write.
      if (renderer->materials.size() > 1) renderer->materials[1] = renderer->materials[0];
    }
  }
}

// The middle of the art's tiles, wherever its pivot lies after the flip.
engine::Vec3 artCentre(const DesignManager& design) {
  engine::Vec3 low(1e9f);
  engine::Vec3 high(-1e9f);
  for (const TotalColor& colour : design.colorTile) {
    for (const auto& tile : colour.alphabetList) {
      if (!tile) continue;
      low = glm::min(low, tile->transform().position());
      high = glm::max(high, tile->transform().position());
    }
  }
  return low.x <= high.x ? (low + high) / 2.0f : design.transform().position();
}

// Popups of play close at once when the camera leaves, whatever tweens were taking them in or out.
void closeAtOnce(engine::TweenRunner& tweens, const engine::Ref<engine::Transform>& popup) {
  if (!popup) return;
  tweens.kill(*popup);
  popup->setLocalScale(engine::Vec3(0.0f));
}

}  // namespace

void GameManager::clearPlayScreens() {
  if (const PlayerController* player = PlayerC.get()) {
    closeAtOnce(tweens(), player->CompleteColorPopup);
    closeAtOnce(tweens(), player->CurrentColorFillPopup);
  }
  setActive(hintTextBg, false);
  setActive(hintArrow, false);
}

engine::Routine GameManager::CameraRotateOnWin() {
  co_await engine::waitSeconds(1.0f);
  winfeed = true;
  clearPlayScreens();
  if (PlayerC) PlayerC->object().setActive(false);
  setBrainEnabled(engine::Camera::findMain(scene()), false);
  if (LevelManager* level = Level ? Level->get<LevelManager>() : nullptr) {
    for (const auto& machine : level->MachineList) {
      if (machine) machine->object().setActive(false);
    }
    if (level->dustBin) level->dustBin->object().setActive(false);
    if (level->upgrade) level->upgrade->object().setActive(false);
  }
  AddToStoreButtonClick();
  IronActivate();
  setActive(TopPanel, false);
}

void GameManager::AddToStoreButtonClick() {
  playSound(&SoundManager::BtnClick_Sound);
  StartingRoomManager* room = StartingRoomManager::Inst.get();
  if (room) setActive(room->StartingRoom, true);
  LevelManager* level = LevelManager::Inst.get();
  if (Camera_Follow* follow = Camera_Follow::instance.get()) {
    follow->currentTarget = 2;
    follow->setEnabled(true);
    // The camera sets off towards the art.
    playSound(&SoundManager::ArtView_Sound);
    const engine::Camera* camera = engine::Camera::findMain(scene());
    if (camera && level) {
      follow->frameArtView(tunables::kIroningSpan, *camera, level->CameraFeedViewOnWin, screen().size());
    }
    follow->cutToArtView();
  }
  setActive(LevelCompletePanel, false);
  if (level && level->Shape && level->Keychain) {
    engine::Transform& holder = level->Keychain->transform();
    level->Shape->transform().setParent(&holder, true);
    holder.setLocalPosition(level->ArtPosition);
    holder.setRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    holder.setLocalScale(level->ArtScale);
  }
  playSound(&SoundManager::FireWork_Sound);
  setActive(ParticleOnFrame, true);
}

void GameManager::IronActivate() {
  StartingRoomManager* room = StartingRoomManager::Inst.get();
  if (!room || !room->_paper) return;
  room->_paper->setActive(true);
  auto& tweens = this->tweens();
  engine::moveAxisTo(tweens, room->_paper->transform(), engine::TweenAxis::X, kPaperInX, kSlideSeconds)
      .onComplete([&tweens, room = engine::Ref<StartingRoomManager>(room)] {
        if (!room || !room->_Iron) return;
        room->_Iron->object().setActive(true);
        engine::moveAxisTo(tweens, room->_Iron->transform(), engine::TweenAxis::Z, kIronInZ, kSlideSeconds)
            .onComplete([room] {
              if (!room) return;
              setActive(room->IronHint, true);
              if (room->ProgressImg) room->ProgressImg->object().setActive(true);
            });
      });
}

void GameManager::PressedArt() {
  DesignManager* design = DesignManager::Inst.get();
  if (design) pressBeads(*design);
  StartingRoomManager* room = StartingRoomManager::Inst.get();
  if (!room) return;
  setActive(room->IronHint, false);
  if (room->ProgressImg) {
    room->ProgressImg->object().setActive(false);
    room->ProgressImg->setValue(0.0f);
  }
  if (!room->_Iron || !room->_paper || !design) return;

  auto& tweens = this->tweens();
  const engine::Ref<GameManager> self = this;
  const engine::Ref<StartingRoomManager> roomRef = room;
  const engine::Ref<DesignManager> art = design;
  const auto flipped = [self, roomRef, art] {
    if (!art) return;
    engine::Transform& placed = art->transform();
    const engine::Vec3 local = placed.localPosition();
    placed.setLocalPosition({local.x, 0.0f, local.z});
    // The pressed art lands back on the keychain holder, face down.
    playSound(&SoundManager::Frame_Sound);
    if (roomRef && roomRef->_Iron) roomRef->_Iron->object().setActive(false);
    if (self) self->showKeychainChoice();
  };
  engine::moveAxisTo(tweens, room->_Iron->transform(), engine::TweenAxis::Z, kIronOutZ, kSlideSeconds)
      .onComplete([&tweens, roomRef, art, flipped] {
        if (!roomRef || !roomRef->_paper) return;
        engine::moveAxisTo(tweens, roomRef->_paper->transform(), engine::TweenAxis::X, kPaperOutX, kSlideSeconds)
            .onComplete([&tweens, roomRef, art, flipped] {
              if (roomRef && roomRef->_paper) roomRef->_paper->setActive(false);
              if (!art) return;
              engine::Transform& placed = art->transform();
              engine::jumpTo(tweens, placed, placed.position(), kFlipJumpHeight, 1, kFlipSeconds);
              engine::rotateTo(tweens, placed, kFlippedArt, kFlipSeconds).onComplete(flipped);
            });
      });
}

void GameManager::showKeychainChoice() {
  // The sparks would hide the keychain that is being chosen.
  setActive(ParticleOnFrame, false);
  setActive(KeychainScrallviewpanel, true);
  setActive(SellButton, true);
  showChosenKeychain(0);
  const LevelManager* level = LevelManager::Inst.get();
  Camera_Follow* follow = Camera_Follow::instance.get();
  if (follow) follow->setEnabled(false);
  if (engine::Camera* camera = engine::Camera::findMain(scene())) {
    const engine::Vec3 angles = camera->transform().eulerAngles();
    const float pitch = level ? level->CameraRotationLast : angles.x;
    const float seconds = motion::cameraSeconds(*this, kCameraTiltSeconds);
    engine::rotateTo(tweens(), camera->transform(), {pitch, angles.y, angles.z}, seconds);
    // Close to the art and the keychains beside it, low on the screen under the chooser.
    const DesignManager* design = DesignManager::Inst.get();
    const std::size_t middle = level ? level->KeychainList.size() / 2 : 0;
    if (level && design && middle < level->KeychainList.size() && level->KeychainList[middle]) {
      const engine::Vec3 subject =
          glm::mix(artCentre(*design), level->KeychainList[middle]->transform().position(), kKeychainViewToward);
      const float aspect = camera->viewAspect(screen().size());
      const float lowered =
          std::clamp(kKeychainViewLowered + (aspect - camera->designAspect) * kKeychainViewLoweredPerAspect,
                     kKeychainViewLowered, kKeychainViewLoweredMost);
      const float span = kKeychainViewSpan * std::max(1.0f, aspect / kKeychainViewWidestShape);
      const engine::Vec3 at = framedView(subject, span, pitch, lowered, *camera, screen().size());
      engine::moveTo(tweens(), camera->transform(), at, seconds);
    }
  }
}

// A win of the campaign's furthest level opens the gallery door of the next; a replay, a custom
// order or the tutorial opens none.
bool GameManager::winUnlockedSlot() const {
  return !PlayingCustomOrder() && playedLevel >= 1 && furthestLevel(services()) == playedLevel + 1;
}

void GameManager::widenFieldOfViewOnWin() {
  const LevelManager* level = LevelManager::Inst.get();
  // Reduced motion: the view is wide at once, under the cover of the flight to the art.
  if (level && reducedMotion(services())) timer = std::max(timer, level->CameraFeedViewOnWin);
  if (engine::Camera* camera = engine::Camera::findMain(scene())) camera->fieldOfView = timer;
  timer += kWideningDegreesPerSecond * clock().deltaTime;
  if (level && timer > level->CameraFeedViewOnWin) {
    SaveSystem::DeleteData(services(), PlayedLevel());
    setActive(LevelCompletePanel, true);
    playSound(&SoundManager::LevelComplete_Sound);
    if (winUnlockedSlot()) playSound(&SoundManager::UnlockNewArt_Sound);
    stopCamAnim = true;
  }
}

}  // namespace game
