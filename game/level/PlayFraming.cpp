#include "game/level/PlayFraming.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/Tunables.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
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
// Metres of floor shown beside the outer machines; how far a machine's front stands before its pad
// and how high its hopper reaches: the hopper's front edge is the nearest, so narrowest, part of
// the row in a view from above.
constexpr float kSideMargin = 0.1f;
constexpr float kMachineFrontBeforePad = 1.1f;
constexpr float kMachineTop = 1.4f;

struct MachineRow {
  float nearZ = 0.0f;
  float left = 0.0f;
  float right = 0.0f;
};

// The machines' extent across, with their margins, and the nearest of them to the camera.
std::optional<MachineRow> machineRow(const LevelManager& level) {
  std::optional<MachineRow> row;
  for (const auto& machine : level.MachineList) {
    if (!machine) continue;
    const engine::Vec3 at = machine->transform().position();
    const float half = tunables::kMachinePadSide / 2 + kSideMargin;
    if (!row) row = MachineRow{at.z, at.x - half, at.x + half};
    row->nearZ = std::min(row->nearZ, at.z);
    row->left = std::min(row->left, at.x - half);
    row->right = std::max(row->right, at.x + half);
  }
  return row;
}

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
    // Across, the view follows the character only as far as the machines' row is wider than the
    // view where it stands, so the machines stay whole wherever the screen is wide enough.
    if (const std::optional<MachineRow> row = machineRow(*level)) {
      const engine::Vec3 eye = at + view->followOffset;
      const engine::Vec3 forward = -view->followOffset / distance;
      const float depth = glm::dot(engine::Vec3{at.x, kMachineTop, row->nearZ - kMachineFrontBeforePad} - eye, forward);
      const float halfWidth = depth * std::tan(glm::radians(halfView)) * aspect;
      const float left = row->left + halfWidth;
      const float right = row->right - halfWidth;
      at.x = left < right ? std::clamp(at.x, left, right) : (row->left + row->right) / 2;
    }
  }
  aim->setPosition(at);
}

}  // namespace game
