#include <fmt/format.h>

#include "game/flow/GameManager.h"
#include "game/ui/Motion.h"
#include "platform/core/Log.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenRunner.h"

namespace game {

engine::Routine GameManager::hidePopup() {
  co_await engine::waitSeconds(2.0f);
  if (hintTextBg) motion::popTo(*this, hintTextBg->transform(), 0.0f, 0.5f, engine::Ease::InBack);
}

void GameManager::hint(engine::Transform& target, int val) {
  if (!isHint) return;
  hintTarget = target;
  log().info(fmt::format("Hint Call, Target is {} callIndex = {}", target.object().name(), val));
  if (hintTextBg) {
    // A newer hint keeps the bubble up for its own full time: the older one's hide, waiting or
    // already shrinking, is called off.
    tweens().kill(hintTextBg->transform());
    motion::popTo(*this, hintTextBg->transform(), 1.0f, 0.5f, engine::Ease::OutBounce);
  }
  stopRoutine(hideHint);
  hideHint = startRoutine(hidePopup());
}

}  // namespace game
