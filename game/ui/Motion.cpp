#include "game/ui/Motion.h"

#include "game/storage/Settings.h"
#include "game/ui/ScreenCover.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/ValueTrack.h"
#include "platform/ui/UiOpacity.h"

namespace game::motion {

engine::Tween popTo(const engine::Component& by, engine::Transform& box, float scale, float seconds,
                    engine::Ease curve) {
  if (!reducedMotion(by.services())) return engine::scaleTo(by.tweens(), box, scale, seconds).ease(curve);
  engine::SceneObject& object = box.object();
  engine::UiOpacity* fade = object.get<engine::UiOpacity>();
  if (!fade) fade = &object.add<engine::UiOpacity>();
  // Keyed to the box, so that whatever stops the box's tweens stops the fade too.
  if (scale > 0.0f) {
    box.setLocalScale(engine::Vec3(scale));
    fade->opacity = 0.0f;
    return engine::fadeTo(by.tweens(), &box, *fade, 1.0f, kFadeSeconds);
  }
  // Closing: the box takes its size as the fade ends, before any completion step of the caller's.
  return engine::tweenValue<float>(
      by.tweens(), &box, fade->lifeToken(), [fade] { return fade->opacity; },
      [fade, &box, scale](float opacity) {
        fade->opacity = opacity;
        if (opacity <= 0.0f) box.setLocalScale(engine::Vec3(scale));
      },
      0.0f, kFadeSeconds);
}

bool coverCut(const engine::Component& by) {
  if (!reducedMotion(by.services())) return false;
  if (ScreenCover* cover = ScreenCover::Inst.get()) cover->Cover();
  return true;
}

float cameraSeconds(const engine::Component& by, float seconds) { return coverCut(by) ? 0.0f : seconds; }

}  // namespace game::motion
