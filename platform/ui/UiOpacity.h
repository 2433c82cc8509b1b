#pragma once

#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

namespace engine {

class TweenRunner;

// Fades a UI object and everything under it: every colour drawn in its subtree has its alpha
// multiplied by `opacity` (and by that of any faded object above), so a panel fades as one. At 0
// the subtree draws nothing.
class UiOpacity : public Component {
 public:
  float opacity = 1.0f;  // 0 clear to 1 as drawn
};

// The opacity of `target` from where it stands to `end` over `seconds`. `targetKey` names the
// tween for kill (the faded object's transform, so that what stops its other tweens stops this
// one); it ends silently once `target` is destroyed.
Tween fadeTo(TweenRunner& runner, const void* targetKey, UiOpacity& target, float end, float seconds);

}  // namespace engine
