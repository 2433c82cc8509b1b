#pragma once

#include "game/assets/SceneAssets.h"
#include "platform/core/SceneObject.h"

namespace game {

// How one figure is dressed, by material names of the shared assets.
struct FigureLook {
  const char* skin;
  const char* hair;
  const char* shirt;
  const char* legs;
  bool skirt = false;
  bool longHair = false;
  bool ponytail = false;
  bool cap = false;
};

// The player: orange shirt, jeans and a red cap.
inline constexpr FigureLook kPlayerLook{"skin light", "hair brown", "player", "jeans", false, false, false, true};
// The customer templates, in the room's order: three girls, then the boy.
inline constexpr FigureLook kCustomerLooks[] = {
    {"skin light", "hair brown", "shirt pink", "skirt purple", true, true, false, false},
    {"skin medium", "hair blonde", "shirt yellow", "skirt red", true, false, true, false},
    {"skin dark", "hair black", "shirt teal", "skirt purple", true, true, false, false},
    {"skin tan", "hair red", "shirt green", "trousers brown", false, false, false, false},
};

// Builds a figure of simple meshes on `root`, which carries the Animator: "Body" is the torso, with
// "Body/Head", "Body/Hair", "Body/LeftArm" and "Body/RightArm"; "Legs/LeftLeg" and "Legs/RightLeg"
// stand beneath it. Adds a blob shadow and the limb motion of every state a figure plays.
void dressFigure(engine::SceneObject& root, const SceneAssets& assets, const FigureLook& look);

}  // namespace game
