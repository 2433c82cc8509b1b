/*
 * Gives a keychain model its shape, chosen by exact name. The heart and the star are put together
 * from child objects that share one thickness, so their overlapping parts read as a single flat
 * figure; any other name, an empty one included, puts a ready mesh on the model itself.
 */
#include "game/builders/KeychainModels.h"

#include <cmath>

#include "game/builders/Build.h"

namespace game {
namespace {

using engine::Vec3;

constexpr float kThickness = 0.04f;

// A heart in the holder's plane, its point toward -z: a square stood on its corner with two round
// lobes on its upper edges.
void heart(engine::SceneObject& model, const SceneAssets& assets) {
  constexpr float kHalfDiagonal = 0.125f;
  const engine::MaterialHandle& look = assets.material("skirt red");
  build::addMesh(build::child(model, "Point"),
                 engine::Mesh::facetedBead(kHalfDiagonal, kThickness, 0.0f, 4, "heartPoint"), look);
  // Half the square's side: 0.125 / 1.414 is about 0.088. Centred on the middle of an upper edge,
  // at 0.0625 across and 0.0625 up, a lobe of that radius spans the edge from corner to corner.
  const float lobe = kHalfDiagonal / std::sqrt(2.0f);
  for (const float side : {-1.0f, 1.0f}) {
    build::addMesh(
        build::child(model, side < 0 ? "LeftLobe" : "RightLobe", {side * kHalfDiagonal / 2, 0.0f, kHalfDiagonal / 2}),
        engine::Mesh::cylinder(lobe, kThickness, 24, "heartLobe"), look);
  }
}

// Five diamond points round a pentagon.
void star(engine::SceneObject& model, const SceneAssets& assets) {
  constexpr int kPoints = 5;
  constexpr float kReach = 0.15f;
  const engine::MaterialHandle& look = assets.material("gold");
  build::addMesh(build::child(model, "Middle"), engine::Mesh::cylinder(0.05f, kThickness, kPoints, "starMiddle"), look);
  for (int i = 0; i < kPoints; ++i) {
    engine::SceneObject& arm = build::child(model, "Arm");
    // The arm turns about the model's centre in steps of 72 degrees, carrying its offset point
    // round with it.
    arm.transform().setLocalEulerAngles({0.0f, 360.0f / kPoints * static_cast<float>(i), 0.0f});
    build::addMesh(build::child(arm, "Point", {0.0f, 0.0f, kReach / 2}, {0.4f, 1.0f, 1.0f}),
                   engine::Mesh::facetedBead(kReach / 2, kThickness, 0.0f, 4, "starPoint"), look);
  }
}

}  // namespace

void dressKeychainModel(engine::SceneObject& model, std::string_view name, const SceneAssets& assets) {
  if (name == "Heart") {
    heart(model, assets);
  } else if (name == "Star") {
    star(model, assets);
  } else {
    build::addMesh(model, assets.mesh("keychain"), assets.material("keychain"));
  }
}

}  // namespace game
