#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/level/PlayerController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "support/ScriptedGame.h"

namespace {

// The top face of a drawn box that stands square to the world: its height and its extent on the
// floor, with the object's path and its look.
struct TopFace {
  std::string path;
  const engine::Material* material;
  float y, left, right, near, far;
};

void collectTopFaces(const engine::Transform& at, const std::string& parent, std::vector<TopFace>& faces) {
  const engine::SceneObject& object = at.object();
  if (!object.activeInHierarchy()) return;
  const std::string path = parent.empty() ? object.name() : parent + "/" + object.name();
  const engine::MeshRenderer* renderer = object.get<engine::MeshRenderer>();
  const engine::Quat turn = at.rotation();
  const bool square = std::fabs(std::fabs(turn.w) - 1.0f) < 1e-4f;
  if (renderer && renderer->enabled() && renderer->mesh && renderer->mesh->kind == engine::MeshKind::Box && square) {
    const engine::Vec3 half = renderer->mesh->size / 2.0f;
    const engine::Vec3 low(at.localToWorld() * engine::Vec4(-half, 1.0f));
    const engine::Vec3 high(at.localToWorld() * engine::Vec4(half, 1.0f));
    const engine::Vec3 extent = glm::abs(high - low);
    // Floors, mats and panels, whose tops are what a camera above them sees; walls and posts are
    // taller than they are wide, and their tops stay out of sight.
    if (extent.y <= std::min(extent.x, extent.z)) {
      faces.push_back({path, renderer->material().get(), std::max(low.y, high.y), std::min(low.x, high.x),
                       std::max(low.x, high.x), std::min(low.z, high.z), std::max(low.z, high.z)});
    }
  }
  for (const engine::Transform* child : at.children()) collectTopFaces(*child, path, faces);
}

// Two faces of different looks in one plane flicker in stripes where they overlap: the depth test
// cannot tell which is in front. No two such boxes lie with their tops at one height over a shared
// patch (walls of one look may meet in a corner).
TEST(LevelTemplate, NoTwoBoxesShowTheirTopsInOnePlaneWhereTheyOverlap) {
  test::ScriptedGame game;
  ASSERT_EQ(game.run("frames 2\n"), 0) << game.errors();
  std::vector<TopFace> faces;
  for (const engine::Transform* root : game.engine().scene().roots()) collectTopFaces(*root, "", faces);
  ASSERT_GT(faces.size(), 20u);
  constexpr float kSamePlane = 0.001f;
  constexpr float kLeastArea = 1e-4f;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    for (std::size_t j = i + 1; j < faces.size(); ++j) {
      const TopFace& a = faces[i];
      const TopFace& b = faces[j];
      if (a.material == b.material || std::fabs(a.y - b.y) > kSamePlane) continue;
      const float across = std::min(a.right, b.right) - std::max(a.left, b.left);
      const float along = std::min(a.far, b.far) - std::max(a.near, b.near);
      EXPECT_FALSE(across > 0.0f && along > 0.0f && across * along > kLeastArea)
          << a.path << " and " << b.path << " both have their top at " << a.y << " m over " << across << " x " << along
          << " m";
    }
  }
}

// Holding the stick up from the middle machine walks over the art into the gallery, as far as the
// walkable area reaches (the border clamp lets one frame's step past it); holding it down as long
// walks all the way back to the machine.
TEST(LevelTemplate, AWalkIntoTheGalleryAndStraightBackReturnsToTheMachines) {
  test::ScriptedGame game;
  ASSERT_EQ(game.run("wait 4\nclick StartingRoomManager.OkButtonAssignTask\nwait 1.5\n"
                     "walkto LevelManager.MachineList[1]\n"),
            0)
      << game.errors();
  const game::LevelManager& level = *game::LevelManager::Inst;
  const engine::Vec3 machine = level.MachineList[1]->transform().position();
  ASSERT_EQ(game.run("stick 0 1\nwait 10\nrelease\n"), 0) << game.errors();
  const engine::Transform& player = game::PlayerController::Inst->transform();
  EXPECT_NEAR(player.position().z, level.BorderZForword, 0.15f) << "into the gallery";

  // The machine's body stands 0.4 m to 1.1 m in front of its pad; the character stops against it.
  ASSERT_EQ(game.run("stick 0 -1\nwait 10\nrelease\n"), 0) << game.errors();
  const float radius = game::PlayerController::Inst->object().get<engine::CharacterController>()->radius();
  EXPECT_NEAR(player.position().z, machine.z - 0.4f + radius, 0.05f) << "back to the machine's pad, not into it";
  EXPECT_GT(player.position().z, level.BorderZBack);
  EXPECT_NEAR(player.position().x, machine.x, 0.05f) << "straight";
}

}  // namespace
