#include "game/level/UpgradeControllar.h"

#include "game/flow/GameManager.h"
#include "platform/core/FrameClock.h"
#include "platform/physics/Collider.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Image.h"

namespace game {
namespace {

// Fill amount per second while the fill runs up, and the amount at which the panel opens.
constexpr float kFillRate = 2.0f;
constexpr float kOpenAt = 0.9f;
constexpr float kScaleSeconds = 0.5f;

}  // namespace

// Any contact starts the fill; only the character also grows the pad.
void UpgradeControllar::onContactBegin(engine::Collider& other) {
  isfilled = true;
  if (other.object().name() != "Player") return;
  engine::scaleTo(tweens(), transform(), engine::Vec3(kSteppedOnScale), kScaleSeconds)
      .onComplete([self = engine::Ref<UpgradeControllar>(this)] {
        if (self) self->isfilled = false;
      });
}

void UpgradeControllar::onFrame() {
  if (!fill) return;
  if (isfilled) fill->setFillAmount(fill->fillAmount() + kFillRate * clock().deltaTime);
  if (fill->fillAmount() >= kOpenAt && !isopen) {
    isopen = true;
    if (GameManager::Inst) GameManager::Inst->OpenUpgradePanel();
  }
}

void UpgradeControllar::onContactEnd(engine::Collider& /*other*/) {
  isfilled = false;
  isopen = false;
  if (fill) fill->setFillAmount(0.0f);
  engine::scaleTo(tweens(), transform(), engine::Vec3(kRestingScale), kScaleSeconds);
}

}  // namespace game
