#include "game/movement/Camera_Follow.h"

#include <algorithm>
#include <cmath>

#include "game/script/ScriptBinding.h"
#include "game/storage/Settings.h"
#include "game/ui/Motion.h"
#include "platform/render/Camera.h"

namespace game {
namespace {

// Mode numbers of currentTarget.
constexpr int kStartingRoomView = 0;
constexpr int kPlay = 1;
constexpr int kArtView = 2;

// Pitch in degrees and offset from the target of each glide view.
constexpr engine::Vec3 kStartingRoomAngles{20.0f, 0.0f, 0.0f};
constexpr engine::Vec3 kStartingRoomOffset{0.0f, 6.0f, -9.0f};
constexpr engine::Vec3 kArtViewAngles{65.0f, 0.0f, 0.0f};
constexpr engine::Vec3 kArtViewOffset{0.0f, 15.0f, -7.0f};
// Share of the art view's offset at which the cut into the room lands: as far back as the room's
// walls stand high.
constexpr float kArtViewEntryReach = 0.36f;

}  // namespace

void Camera_Follow::frameArtView(float span, const engine::Camera& camera, float fieldOfView, engine::Vec2 screen) {
  const float aspect = camera.viewAspect(screen);
  // Half the view's height at distance 1; times the aspect it is half the width, so the smaller of
  // the two limits the span.
  const float halfHeight = std::tan(glm::radians(camera.fieldOfViewAt(aspect, fieldOfView)) / 2);
  const float halfNarrower = halfHeight * std::min(aspect, 1.0f);
  // Written as a negation so that NaN is rejected too; artViewReach then keeps its previous value.
  if (!(halfNarrower > 0.0f && span > 0.0f)) return;
  // Span 10 with halfNarrower 0.5 needs distance 10; the design offset is about 16.55 long, so the
  // reach becomes about 0.6.
  const float distance = span / 2 / halfNarrower;
  artViewReach = std::min(distance / glm::length(kArtViewOffset), 1.0f);
}

void Camera_Follow::cutToArtView() {
  const engine::Transform* art =
      kArtView < static_cast<int>(targetList.size()) ? targetList[static_cast<std::size_t>(kArtView)].get() : nullptr;
  if (!art) return;
  transform().setPosition(art->position() + kArtViewOffset * std::max(kArtViewEntryReach, artViewReach));
  transform().setEulerAngles(kArtViewAngles);
}

void Camera_Follow::onFirstFrame() {
  placedFor = currentTarget;
  engine::Transform* reference = transform().child(0);
  if (!reference) return;
  stableForward = reference;
  // Out of the camera's hierarchy, so the camera's pitch and roll never tilt it.
  reference->setParent(nullptr, true);
}

void Camera_Follow::onPhysicsStep() {
  engine::Transform& camera = transform();
  if (currentTarget != kPlay && currentTarget >= 0 && currentTarget < static_cast<int>(targetList.size())) {
    if (const engine::Transform* target = targetList[static_cast<std::size_t>(currentTarget)].get()) {
      // Reduced motion: the glide becomes a cut under the screen's cover.
      const bool cut = reducedMotion(services());
      if (cut && placedFor != currentTarget) motion::coverCut(*this);
      const engine::Vec3 from = camera.position();
      const engine::Vec3 goal = target->position() + offset;
      camera.setPosition(from + (goal - from) * (cut ? 1.0f : std::clamp(smoothSpeed, 0.0f, 1.0f)));
    }
  }

  placedFor = currentTarget;
  // The mode's offset applies from the next step on.
  if (currentTarget == kStartingRoomView) {
    camera.setEulerAngles(kStartingRoomAngles);
    offset = kStartingRoomOffset;
  } else if (currentTarget == kArtView) {
    camera.setEulerAngles(kArtViewAngles);
    offset = kArtViewOffset * artViewReach;
  }
}

void Camera_Follow::onLateFrame() {
  engine::Transform* reference = stableForward.get();
  if (!reference) return;
  reference->setEulerAngles({0.0f, engine::yawOf(transform().rotation()), 0.0f});
}

void bindScript(ScriptBinding& script, const Camera_Follow*) {
  script.field<&Camera_Follow::targetList>("targetList").field<&Camera_Follow::stableForward>("stableForward");
}

}  // namespace game
