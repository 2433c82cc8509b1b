#pragma once

#include <span>

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace engine {

class Transform;
class TweenRunner;

enum class TweenSpace { World, Local };
enum class TweenAxis { X, Y, Z };

// Tweens of a transform's placement. Each is keyed to the transform, so kill(transform) or
// kill(object) stops it, and ends silently when its object is destroyed. Scale is always local.

Tween moveTo(TweenRunner& runner, Transform& target, Vec3 end, float duration, TweenSpace space = TweenSpace::World);
// Moves along one axis only; the other coordinates stay free for other tweens.
Tween moveAxisTo(TweenRunner& runner, Transform& target, TweenAxis axis, float end, float duration,
                 TweenSpace space = TweenSpace::World);
// Turns by the shortest way to the rotation given by Euler angles in degrees.
Tween rotateTo(TweenRunner& runner, Transform& target, Vec3 eulerDegrees, float duration,
               TweenSpace space = TweenSpace::World);
Tween scaleTo(TweenRunner& runner, Transform& target, Vec3 end, float duration);
Tween scaleTo(TweenRunner& runner, Transform& target, float uniformEnd, float duration);
Tween scaleAxisTo(TweenRunner& runner, Transform& target, TweenAxis axis, float end, float duration);
// Moves in a straight line to `end` while making `jumps` parabolic hops of height `jumpPower` along
// y. The ease shapes the move along the line; the hops keep even timing, each peaking halfway.
Tween jumpTo(TweenRunner& runner, Transform& target, Vec3 end, float jumpPower, int jumps, float duration,
             TweenSpace space = TweenSpace::World);
// Moves at constant speed along a Catmull-Rom curve from where the target stands when the tween
// starts through `waypoints`, sampled `resolution` times per segment, ending on the last waypoint.
Tween followPath(TweenRunner& runner, Transform& target, std::span<const Vec3> waypoints, float duration,
                 int resolution = 10, TweenSpace space = TweenSpace::World);

}  // namespace engine
