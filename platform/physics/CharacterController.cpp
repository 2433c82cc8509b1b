#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Separation.h"

namespace engine {

namespace {

// Sub-steps advance at most half a radius, so the core never crosses a face in one sub-step.
constexpr float kStepPerRadius = 0.5f;
constexpr int kMaxSubsteps = 64;
constexpr int kPushIterations = 4;
// Within the skin plus this, a surface counts as touched even when no push was needed.
constexpr float kTouchSlack = 1e-3f;
// cos 45 degrees, rounded: a normal at least this much upward is ground.
constexpr float kGroundNormalY = 0.7f;

Capsule moved(const Capsule& capsule, Vec3 offset) { return {capsule.a + offset, capsule.b + offset, capsule.radius}; }

}  // namespace

Capsule CharacterController::worldCapsule() const {
  const Transform& placement = transform();
  const Vec3 scale = glm::abs(placement.lossyScale());
  return capsuleAround(placement.transformPoint(center_), kUp, radius_ * std::max(scale.x, scale.z), height_ * scale.y);
}

CharacterController::Touched CharacterController::move(Vec3 displacement) {
  if (!isActiveAndEnabled()) return {};
  const Capsule start = worldCapsule();
  const Aabb swept = merged(boundsOf(start), boundsOf(moved(start, displacement)));
  // Pushes can carry the capsule a little outside the swept box.
  physics().solidShapesNear(inflated(swept, start.radius + skinWidth_), transform(), nearby_);

  const float stepLength = kStepPerRadius * start.radius;
  const float reach = glm::length(displacement);
  const int substeps =
      stepLength > 0.0f ? std::clamp(static_cast<int>(std::ceil(reach / stepLength)), 1, kMaxSubsteps) : 1;
  const Vec3 step = displacement / static_cast<float>(substeps);

  Touched touched;
  Vec3 offset(0.0f);
  for (int i = 0; i < substeps; ++i) {
    offset += step;
    pushOut(start, offset, touched);
  }
  transform().setPosition(transform().position() + offset);
  touched_ = touched;
  return touched;
}

// Each push moves the capsule straight out of a surface, which keeps the part of the motion
// along the surface: that is the slide.
void CharacterController::pushOut(const Capsule& start, Vec3& offset, Touched& touched) const {
  for (int iteration = 0; iteration < kPushIterations; ++iteration) {
    bool pushed = false;
    for (const Shape& shape : nearby_) {
      const Separation gap = separation(moved(start, offset), shape);
      if (gap.distance > skinWidth_ + kTouchSlack) continue;
      if (gap.normal.y >= kGroundNormalY) {
        touched.below = true;
      } else if (gap.normal.y <= -kGroundNormalY) {
        touched.above = true;
      } else {
        touched.sides = true;
      }
      if (gap.distance < skinWidth_) {
        offset += gap.normal * (skinWidth_ - gap.distance);
        pushed = true;
      }
    }
    if (!pushed) return;
  }
}

}  // namespace engine
