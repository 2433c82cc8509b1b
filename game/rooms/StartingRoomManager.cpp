/*
 * Runs the starting room from a random customer's arrival to the accepted task. The first frame
 * poses the camera, creates the customer and shows the sprite of the level being played. The OK
 * button shrinks the message box, and the end of that tween leads to taskAccepted, which closes
 * the room, starts the game and hands the camera to the play view. Camera_Follow is disabled in
 * between, and its mode goes from 0 to 1.
 */
#include "game/rooms/StartingRoomManager.h"

#include "game/flow/GameManager.h"
#include "game/movement/Camera_Follow.h"
#include "game/rooms/CustomerControllar.h"
#include "game/rooms/Dragging.h"
#include "game/script/ScriptBinding.h"
#include "game/storage/PreferenceKeys.h"
#include "game/storage/Preferences.h"
#include "game/text/TranslatedText.h"
#include "game/ui/Motion.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

// Templates before this index are girls.
constexpr int kFirstBoy = 3;
// Looking slightly down into the room.
constexpr engine::Vec3 kRoomCameraAngles{5.0f, 0.0f, 0.0f};

}  // namespace

void StartingRoomManager::onFirstFrame() {
  if (Camera_Follow* follow = Camera_Follow::instance.get()) follow->currentTarget = 0;
  if (engine::SceneObject* camera = scene().findWithTag(engine::Camera::kMainCameraTag)) {
    if (auto* follow = camera->get<Camera_Follow>()) follow->setEnabled(false);
    camera->transform().setEulerAngles(kRoomCameraAngles);
  }

  CustomerControllar* controller = nullptr;
  if (!characterList.empty()) {
    // The pick is kept in rndChar because it also decides the walk at the end of this method.
    rndChar = random().below(static_cast<int>(characterList.size()));
    engine::SceneObject& customer =
        scene().instantiate(characterList[static_cast<std::size_t>(rndChar)], SpownPoint.get());
    BuyerCharacter = customer.get<engine::Animator>();
    controller = customer.get<CustomerControllar>();
    if (controller) controller->characterMoveList = characterMoveList;
  }

  GameManager* gm = GameManager::Inst.get();
  engine::Image* keychainImage = RequredKeychainImage.get();
  if (gm && keychainImage) {
    const int level = gm->PlayedLevel();
    // A level without an entry in the sprite list leaves the image as it was: with five sprites,
    // levels 0 to 4 change it.
    if (level >= 0 && level < static_cast<int>(gm->LevelSpriteList.size())) {
      keychainImage->setSprite(gm->LevelSpriteList[static_cast<std::size_t>(level)]);
    }
  }

  // Templates 0 to 2 walk as girls, 3 and up as boys. Setting this after creation is in time,
  // because CharacterAnimation waits for a later frame before it reads isGirl.
  if (controller) controller->isGirl = rndChar < kFirstBoy;
}

void StartingRoomManager::OkButtonClickAssignTask() {
  if (engine::SceneObject* box = msgboxPanel.get()) {
    engine::scaleTo(tweens(), box->transform(), 0.0f, 0.5f)
        .ease(engine::Ease::Linear)
        .onComplete([self = engine::Ref<StartingRoomManager>(this)] {
          // The tween holds a Ref, not a bare pointer, so if the manager goes before the half
          // second is over, nothing is called.
          if (StartingRoomManager* room = self.get()) room->taskAccepted();
        });
  }
  if (engine::Transform* ok = OkButtonAssignTask.get()) engine::scaleTo(tweens(), *ok, 0.0f, 1.0f);
}

void StartingRoomManager::taskAccepted() {
  if (engine::Text* text = MsgText.get()) say(*text, "");
  // The click began a one-second shrink of the button, but this runs after half a second; the
  // zero-length tween asks for size 0 at once instead of waiting for the rest.
  if (engine::Transform* ok = OkButtonAssignTask.get()) engine::scaleTo(tweens(), *ok, 0.0f, 0.0f);
  if (engine::SceneObject* room = StartingRoom.get()) room->setActive(false);
  if (GameManager* gm = GameManager::Inst.get()) gm->TapToStart();

  if (engine::SceneObject* camera = scene().findWithTag(engine::Camera::kMainCameraTag)) {
    if (auto* brain = camera->get<engine::CameraBrain>()) {
      // The brain is enabled before it is told to cut, and it is told so only when coverCut
      // returns true.
      brain->setEnabled(true);
      if (motion::coverCut(*this)) brain->cut();
    }
    if (auto* follow = camera->get<Camera_Follow>()) follow->setEnabled(true);
  }
  // Reached through the static instance, so the mode changes even when the tag lookup above finds
  // no camera.
  if (Camera_Follow* follow = Camera_Follow::instance.get()) follow->currentTarget = 1;
}

// The strings are the names scripts use, so renaming a member must leave its string unchanged.
void bindScript(ScriptBinding& script, const StartingRoomManager*) {
  using S = StartingRoomManager;
  script.field<&S::StartingRoom>("StartingRoom")
      .field<&S::msgboxPanel>("msgboxPanel")
      .field<&S::RequredKeychainImage>("RequredKeychainImage")
      .field<&S::MsgText>("MsgText")
      .field<&S::BuyerCharacter>("BuyerCharacter")
      .field<&S::characterMoveList>("characterMoveList")
      .field<&S::SpownPoint>("SpownPoint")
      .field<&S::OkButtonAssignTask>("OkButtonAssignTask")
      .field<&S::_Iron>("_Iron")
      .field<&S::IronHint>("IronHint")
      .field<&S::ProgressImg>("ProgressImg")
      .field<&S::_paper>("_paper")
      .field<&S::_table>("_table");
  script.operation<&S::OkButtonClickAssignTask>("OkButtonClickAssignTask");
}

}  // namespace game
