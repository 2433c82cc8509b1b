#include "game/level/PlayFraming.h"

#include <algorithm>
#include <cmath>

#include "game/level/LevelManager.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/VirtualCamera.h"

namespace game {
namespace {

// The play camera's distance from what it looks at, and its tilt on a 9 : 16 phone, in degrees.
constexpr float kDistance = 9.0f;
constexpr float kDesignPitch = 50.7f;
constexpr float kDesignHalfView = 30.0f;
// The steepest the view's bottom edge looks down: a 9 : 16 phone's, at the design tilt.
constexpr float kBottomEdge = kDesignPitch + kDesignHalfView;
constexpr float kLeastPitch = 35.0f;
// Metres of floor shown beyond the near border, so the border and what stands at it stay whole.
constexpr float kNearMargin = 0.6f;
// The share of the character's way from the level's middle across that the view follows.
constexpr float kSideFollow = 0.5f;

}  // namespace

void PlayFraming::onFrame() {
  auto* view = object().get<engine::VirtualCamera>();
  const engine::Camera* camera = engine::Camera::findMain(scene());
  const engine::Transform* followed = character.get();
  engine::Transform* aim = target.get();
  if (!view || !camera || !followed || !aim) return;

  const float aspect = camera->viewAspect(screen().size());
  const float halfView = camera->fieldOfViewAt(aspect) / 2;
  const float pitch = std::clamp(kBottomEdge - halfView, kLeastPitch, kDesignPitch);
  const float tilt = glm::radians(pitch);
  // Further back on a taller screen, so that what stands at the bottom edge (the machines at the
  // start) spans the width it does on a 9 : 16 phone.
  const float reach = std::sin(glm::radians(kDesignPitch)) * std::cos(glm::radians(kDesignHalfView)) /
                      (std::sin(tilt) * std::cos(glm::radians(halfView)));
  const float distance = kDistance * std::max(reach, 1.0f);
  view->followOffset = {0.0f, distance * std::sin(tilt), -distance * std::cos(tilt)};

  engine::Vec3 at = followed->position();
  if (const LevelManager* level = LevelManager::Inst.get()) {
    // Where the bottom edge meets the floor, behind the aimed point.
    const float height = at.y + view->followOffset.y;
    const float bottom = glm::radians(std::min(pitch + halfView, 89.0f));
    const float behind = -view->followOffset.z - height / std::tan(bottom);
    at.z = std::max(at.z, level->BorderZBack - kNearMargin + behind);
    // Half way from the level's middle toward the character: what stands at the sides stays
    // in view.
    const float middle = (level->BorderXLeft + level->BorderXRight) / 2;
    at.x = middle + (at.x - middle) * kSideFollow;
  }
  aim->setPosition(at);
}

}  // namespace game
