/*
 * Dresses three scene objects as the ring, heart and star keychains and compares what is drawn.
 * Each model is boiled down to its set of mesh and material names and its width, gathered by
 * walking its transforms from the root down. The sets must differ, while the widths must agree
 * within a tolerance.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "game/assets/SceneAssets.h"
#include "game/builders/KeychainModels.h"
#include "platform/engine/Engine.h"
#include "platform/render/MeshRenderer.h"

namespace {

using Look = std::set<std::pair<std::string, std::string>>;

// The meshes and materials a model is drawn with, and its width across x in metres.
std::pair<Look, float> lookOf(const engine::Transform& model) {
  Look look;
  // Both edges start at 0, so the width is measured as if it also covered x = 0.
  float left = 0.0f;
  float right = 0.0f;
  // A lambda cannot name itself, so it is handed in as self; the return type is written out
  // because it cannot be deduced from a body that calls itself.
  const auto visit = [&](const auto& self, const engine::Transform& node) -> void {
    if (const auto* renderer = node.object().get<engine::MeshRenderer>(); renderer && renderer->mesh) {
      // Being a set, the look counts repeated parts once: it tells which parts are used, not how
      // many or where.
      look.insert({renderer->mesh->name, renderer->material() ? renderer->material()->name : ""});
      // The shapes reach furthest at the middles of their sides.
      const engine::Vec3 half = renderer->mesh->size / 2.0f;
      for (const engine::Vec3 side : {engine::Vec3(half.x, 0, 0), engine::Vec3(-half.x, 0, 0),
                                      engine::Vec3(0, 0, half.z), engine::Vec3(0, 0, -half.z)}) {
        const float x = node.transformPoint(side).x;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    for (const engine::Transform* child : node.children()) self(self, *child);
  };
  visit(visit, model);
  return {look, right - left};
}

TEST(KeychainModels, RingHeartAndStarDifferInShapeAndColourAndAreAsWide) {
  const game::SceneAssets assets = game::SceneAssets::build({});
  engine::Engine engine;
  engine::Scene& scene = engine.scene();
  std::vector<std::pair<Look, float>> looks;
  for (const char* name : {"Ring", "Heart", "Star"}) {
    SCOPED_TRACE(name);
    engine::SceneObject& model = scene.create(name);
    game::dressKeychainModel(model, name, assets);
    looks.push_back(lookOf(model.transform()));
    EXPECT_FALSE(looks.back().first.empty());
    EXPECT_NEAR(looks.back().second, 0.28f, 0.03f);
  }
  for (std::size_t i = 0; i < looks.size(); ++i) {
    for (std::size_t j = i + 1; j < looks.size(); ++j) EXPECT_NE(looks[i].first, looks[j].first) << i << " and " << j;
  }
}

}  // namespace
