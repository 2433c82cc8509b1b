/*
 * Shows an image at full opacity, fades it out and deactivates its object when the fade ends.
 */
#include "game/ui/ScreenCover.h"

#include "game/script/ScriptBinding.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiOpacity.h"

namespace game {

void ScreenCover::Cover() {
  engine::Image* image = cover.get();
  if (!image) return;
  engine::SceneObject& object = image->object();
  engine::UiOpacity* fade = object.get<engine::UiOpacity>();
  if (!fade) fade = &object.add<engine::UiOpacity>();
  // Ends a fade left from an earlier call before the opacity is reset; otherwise it would go on
  // lowering it and hide the object early.
  tweens().kill(object);
  object.setActive(true);
  fade->opacity = 1.0f;
  engine::fadeTo(tweens(), &object.transform(), *fade, 0.0f, kFadeSeconds).onComplete([&object] {
    object.setActive(false);
  });
}

void bindScript(ScriptBinding& script, const ScreenCover*) {
  script.field<&ScreenCover::cover>("cover").operation<&ScreenCover::Cover>("Cover");
}

}  // namespace game
