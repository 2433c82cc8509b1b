#include <fmt/format.h>

#include <cstddef>
#include <memory>
#include <string>

#include "game/Tunables.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/movement/Camera_Follow.h"
#include "game/rooms/CustomerControllar.h"
#include "game/rooms/StartingRoomManager.h"
#include "game/storage/Preferences.h"
#include "game/ui/Motion.h"
#include "game/ui/UICoinAnimation.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Png.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/storage/AppDataFolder.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr Vec3 kKeychainPointPosition{0.1f, 0.0f, 0.15f};
constexpr Vec3 kKeychainPointAngles{145.0f, 0.0f, 0.0f};
// The art and its keychain in the hand, large enough in the photo to tell a ring from a heart or a
// star: about 0.2 m across the keychain, a toy's proportions beside the customer.
constexpr float kKeychainScale = 0.28f;

// This one pair of numbers decides whether the scene's target fits, sizes a new one and goes into
// the file name.
constexpr int kPhotoWidth = 880;
constexpr int kPhotoHeight = 1000;
// An 880 × 1000 PNG stays far below this even uncompressed; anything larger is not our photo.
constexpr std::size_t kMaxPhotoBytes = 16u << 20;

constexpr Vec2 kCoinStartSize{90.0f, 90.0f};
constexpr Vec2 kCoinEndSize{70.0f, 70.0f};

void playButtonSound() {
  if (SoundManager::Inst) SoundManager::Inst->BtnClick_Sound();
}

}  // namespace

void GameManager::ShowPose() {
  // The pose, its photo and the reward come once per win, however often Sell is pressed.
  if (posed) return;
  posed = true;
  playButtonSound();
  StartingRoomManager* room = StartingRoomManager::Inst.get();
  engine::Animator* buyer = room ? room->BuyerCharacter.get() : nullptr;
  const engine::Ref<CustomerControllar> customer = buyer ? buyer->object().get<CustomerControllar>() : nullptr;
  engine::SceneObject* keychain = LevelManager::Inst ? LevelManager::Inst->Keychain.get() : nullptr;

  engine::SceneObject* camera = scene().findWithTag(engine::Camera::kMainCameraTag);
  if (camera) {
    if (auto* follow = camera->get<Camera_Follow>()) follow->setEnabled(false);
  }
  if (LevelCompletePanel) LevelCompletePanel->setActive(false);
  // The choice is made: the chooser and Sell leave the screen to the pose and its photo.
  if (KeychainScrallviewpanel) KeychainScrallviewpanel->setActive(false);
  if (SellButton) SellButton->setActive(false);
  if (camera) {
    const float seconds = motion::cameraSeconds(*this, 1.0f);
    engine::moveTo(tweens(), camera->transform(), tunables::kPoseCameraPosition, seconds);
    // The keychain stays hidden until the camera has arrived and the customer poses.
    engine::rotateTo(tweens(), camera->transform(), tunables::kPoseCameraAngles, seconds)
        .onComplete([customer, held = engine::Ref<engine::SceneObject>(keychain)] {
          if (customer && customer->_customer) customer->_customer->play("Pose");
          if (held) held->setActive(true);
        });
  }

  if (room && room->_table) room->_table->setActive(false);
  engine::Transform* point = customer ? customer->KeychainPoint.get() : nullptr;
  if (keychain) {
    keychain->setActive(false);
    if (point) {
      keychain->transform().setParent(point);
      keychain->transform().setLocalPosition(Vec3(0.0f));
      keychain->transform().setLocalRotation(engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
      keychain->transform().setLocalScale(Vec3(kKeychainScale));
    }
  }
  if (point) {
    point->setLocalPosition(kKeychainPointPosition);
    point->setLocalEulerAngles(kKeychainPointAngles);
  }
  startRoutine(CapturePoseShot());
}

engine::Routine GameManager::CapturePoseShot() {
  co_await engine::waitSeconds(2.0f);
  if (SoundManager::Inst) SoundManager::Inst->Capture_Sound();
  if (CaptureFlash) CaptureFlash->setActive(true);
  co_await engine::waitSeconds(0.2f);

  TakeScreenshot();
  if (CaptureFlash) CaptureFlash->setActive(false);
  co_await engine::waitSeconds(1.0f);

  if (CapturePoseCamera) CapturePoseCamera->object().setActive(true);
  if (CapturePosCanvas) CapturePosCanvas->object().setActive(true);
  if (CapturePosBG) CapturePosBG->setActive(true);
  if (CapturePosImagePopup) {
    motion::popTo(*this, CapturePosImagePopup->transform(), 1.0f, 0.5f, engine::Ease::OutBounce);
  }
  co_await engine::waitSeconds(1.0f);

  if (CoinAnim && StartingPoint && EndingPoint) {
    CoinAnim->Animate(false, coinSprite, StartingPoint->transform().position(), EndingPoint->transform().position(),
                      kCoinStartSize, kCoinEndSize);
  }
  if (SoundManager::Inst) SoundManager::Inst->collectCoinSound_Sound();
  // The reward is on the balance at once, while the coins are still flying; the win had stored it
  // as owed, against a run that ends before this moment.
  preferences(services()).setInt(keys::REWARDOWED, 0);
  updateMoney(tunables::kLevelReward);
  co_await engine::waitSeconds(1.0f);

  if (NextButton) {
    motion::popTo(*this, NextButton->transform(), 1.0f, 1.0f, engine::Ease::OutBounce);
  }
}

void GameManager::TakeScreenshot() {
  engine::Camera* camera = CapturePoseCamera.get();
  if (!camera) {
    log().info("No pose camera: no photo taken");
    return;
  }
  // The scene's own target serves when it has the photo's size; the camera keeps it afterwards, so
  // it never draws over the screen.
  const std::shared_ptr<engine::RenderTexture> kept = camera->target;
  std::shared_ptr<engine::RenderTexture> target = kept;
  if (!target || target->width() != kPhotoWidth || target->height() != kPhotoHeight) {
    target = std::make_shared<engine::RenderTexture>(kPhotoWidth, kPhotoHeight, 24);
  }
  camera->target = target;
  renderer().renderCamera(*camera, *target);
  camera->target = kept;
  const std::vector<std::byte> png = engine::encodePng(target->pixels());

  const std::string path = ScreenShotName(kPhotoWidth, kPhotoHeight);
  if (path.empty()) {
    log().info("No data folder: the pose photo is not saved");
    return;
  }
  // A failed write has logged its own line; the photo panel then keeps its picture.
  if (!engine::writeFileAtomically(path, png, log())) return;
  log().info(fmt::format("Took screenshot to: {}", path));
  LoadSprite(path, CaptureImg.get());
}

std::string GameManager::ScreenShotName(int width, int height) {
  const engine::DataFolder* folder = services().get<engine::AppDataFolder>().folder();
  if (!folder) {
    lastScreenshot.clear();
    return lastScreenshot;
  }
  std::string base = folder->path().string();
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  lastScreenshot = fmt::format("{}/_{}x{}_{}.png", base, width, height, "TempPhoto");
  return lastScreenshot;
}

void GameManager::LoadSprite(const std::string& path, engine::RawImage* img) {
  if (path.empty()) {
    log().info("Not found captured image");
    return;
  }
  const auto bytes = engine::readWholeFile(path, kMaxPhotoBytes, log(), engine::Links::Refuse);
  if (!bytes) return;
  auto photo = engine::decodePng(*bytes, path, log());
  if (photo && img) img->setTexture(std::make_shared<const engine::Texture>(std::move(*photo)));
}

}  // namespace game
