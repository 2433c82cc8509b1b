#include "game/level/CarriedStackFit.h"

#include "game/level/PlayerController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace game {
namespace {

// Beads stand this far apart in the anchor's space, centre to centre, each as tall.
constexpr float kSpacing = 0.1f;
// The label's size in metres (its canvas is 200 × 80 units), and the gap between its bottom edge
// and the top bead's top.
constexpr float kLabelUnit = 0.0022f;
constexpr float kLabelHalfHeight = 40 * kLabelUnit;
constexpr float kLabelGap = 0.04f;

}  // namespace

float CarriedStackFit::pressFor(std::size_t beads) {
  const float height = kSpacing * static_cast<float>(beads);
  return height > kMostHeight ? kMostHeight / height : 1.0f;
}

void CarriedStackFit::onFirstFrame() {
  engine::SceneObject* camera = scene().findWithTag(engine::Camera::kMainCameraTag);
  camera_ = camera ? &camera->transform() : nullptr;
}

void CarriedStackFit::onLateFrame() {
  PlayerController* player = object().get<PlayerController>();
  if (!player || !player->diamondParent) return;
  engine::Transform& anchor = *player->diamondParent;
  const std::size_t beads = player->currentDiamondList.size();
  const float press = pressFor(beads);
  if (beads != beads_) {
    beads_ = beads;
    const engine::Vec3 scale = anchor.localScale();
    anchor.setLocalScale({scale.x, press, scale.z});
  }
  engine::SceneObject* label = player->Maxpopup.get();
  if (!label || !label->activeSelf() || beads == 0) return;
  // The top bead's top, where its handout slide ends, pressed as the stack is; the label hangs
  // on the character, whose scale is 1, so the press leaves it as it is.
  const float top = (kSpacing * static_cast<float>(beads) - kSpacing / 2) * press;
  // Raised along the camera's up, so its bottom edge clears the bead on the screen however steeply
  // the camera looks down.
  engine::Transform& place = label->transform();
  const engine::Vec3 up = camera_ ? camera_->up() : engine::kUp;
  place.setPosition(anchor.position() + engine::Vec3(0.0f, top, 0.0f) + up * (kLabelGap + kLabelHalfHeight));
  place.setLocalScale(engine::Vec3(kLabelUnit));
  if (camera_) place.setRotation(camera_->rotation());
}

}  // namespace game
