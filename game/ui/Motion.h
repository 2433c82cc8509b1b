#pragma once

#include "platform/core/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace engine {
class Transform;
}

// How the screens move under the player's motion setting: with full motion as the game has always
// moved them; with reduced motion bounces become short fades and camera flights cuts under a
// fading cover, every step still taken in its order.
namespace game::motion {

inline constexpr float kFadeSeconds = 0.2f;

// A popup box growing or shrinking to `scale` over `seconds` with `curve`. With reduced motion the
// box takes its new scale at once and fades in, or fades out and then takes it, over kFadeSeconds.
// The tween returned ends when the box is where it goes.
engine::Tween popTo(const engine::Component& by, engine::Transform& box, float scale, float seconds,
                    engine::Ease curve);
// With reduced motion the screen's cover starts fading over a camera's cut, and the answer is true:
// the caller then places the camera at once.
bool coverCut(const engine::Component& by);
// The seconds a camera move takes: as given, or none under a cover with reduced motion.
float cameraSeconds(const engine::Component& by, float seconds);

}  // namespace game::motion
