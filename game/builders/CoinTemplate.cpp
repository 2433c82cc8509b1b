#include "game/builders/CoinTemplate.h"

#include "game/builders/Build.h"
#include "game/level/Money.h"

namespace game {

void dressCoin(engine::SceneObject& root, const SceneAssets& assets) {
  root.add<Money>();
  // The bin's cylinder, squashed into a disc and turned to face the camera's side.
  engine::SceneObject& disc = build::child(root, "Disc", {}, {0.5f, 0.06f, 0.5f});
  disc.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
  build::addMesh(disc, assets.mesh("bin"), assets.material("gold"));
  // A raised darker face on each side, so the coin reads as struck metal.
  build::addMesh(build::child(disc, "Face", {}, {0.75f, 1.25f, 0.75f}), assets.mesh("bin"),
                 assets.material("gold dark"));
}

engine::Template coinTemplate(const SceneAssets& assets) {
  return engine::Template("Coin", [&assets](engine::SceneObject& root) { dressCoin(root, assets); });
}

}  // namespace game
