#pragma once

#include "game/assets/SceneAssets.h"
#include "game/levelfiles/LevelDefinition.h"
#include "platform/core/SceneObject.h"

namespace game {

// Builds the store gallery behind the far border of `definition`'s play area, under `level`: rooms
// of three frame slots, one for every level after the tutorial, each with a play door and a lock,
// and the StoreManager that lays them out. Its floor is drawn only: the level's one floor collider reaches
// under it (see GalleryReach).
struct GalleryReach {
  // How far the walkable area must reach beyond the level's forward border.
  float walkable;
  // How far the gallery's floor reaches beyond it.
  float floor;
};
GalleryReach buildGallery(engine::SceneObject& level, const SceneAssets& assets, const LevelDefinition& definition);

}  // namespace game
