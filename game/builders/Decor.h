#pragma once

#include "game/assets/SceneAssets.h"
#include "platform/core/SceneObject.h"

// Looks only: meshes added as children of the objects that the game works with, with no
// components of their own, so that the game's names, paths and child order stay as they are.
namespace game::decor {

// A box of the shared unit "ground" mesh, scaled to `size`, under `parent`.
engine::SceneObject& block(engine::SceneObject& parent, std::string name, const SceneAssets& assets,
                           const char* material, engine::Vec3 at, engine::Vec3 size);
// The colour of a letter that stands for `colour` and stays readable on a light ground: the colour
// itself, a little darker, or dark grey for colours too light to read.
engine::Vec4 readableOn(engine::Vec4 colour);
// Walls, window, door, shelf of bead jars, rug and plant around the starting room's floor.
void dressStartingRoom(engine::SceneObject& room, const SceneAssets& assets);
// A hopper on the machine's top in its letter's tile colour, heaped with beads of the full colour.
engine::SceneObject& dressMachine(engine::SceneObject& body, const SceneAssets& assets,
                                  const SceneAssets::LetterLook& look);
// A white board with a coloured rim under the art, `width` × `depth` metres.
void dressArtBoard(engine::SceneObject& level, const SceneAssets& assets, engine::Vec3 centre, float width,
                   float depth);
// Low coloured walls along the play area's edges.
void dressBorders(engine::SceneObject& level, const SceneAssets& assets, engine::Vec3 centre, float width, float depth);

}  // namespace game::decor
