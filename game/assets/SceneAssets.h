#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/levelfiles/LevelDefinition.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"

namespace game {

// What the scene shares across reloads: the level definitions, meshes, materials, sprites and
// sound clips. Built once per run, so that reloading the scene allocates no new assets.
struct SceneAssets {
  struct LetterLook {
    engine::MaterialHandle tile;       // a tile before a bead is placed
    engine::MaterialHandle highlight;  // a tile while its machine loads
    engine::MaterialHandle bead;
    // The tile and highlight with the letter on them, for the symbols setting: white, their
    // pictures made when the symbols first show.
    engine::MaterialHandle symbolTile;
    engine::MaterialHandle symbolHighlight;
  };
  struct LevelLook {
    std::vector<LetterLook> letters;
    engine::SpriteHandle picture;      // the finished art, also the keychain the customer asks for
    engine::SpriteHandle greyPicture;  // the gallery's preview of the art while it is being made
    // Two of its colours look alike to a common colour-vision deficiency.
    bool coloursLookAlike = false;
  };

  std::vector<LevelDefinition> levels;
  std::vector<LevelLook> looks;  // one per level
  // The player's own picture as an order, when there is one: the last of `levels`, after the
  // campaign's. Pending until it is won; a won one only hangs in the gallery.
  int customOrderLevel = -1;
  bool customOrderPending = false;
  int campaignLevels() const { return customOrderLevel < 0 ? static_cast<int>(levels.size()) : customOrderLevel; }
  std::map<std::string, engine::MeshHandle> meshes;
  std::map<std::string, engine::MaterialHandle> materials;
  std::map<std::string, engine::AudioClipHandle> clips;
  std::map<std::string, engine::SpriteHandle> sprites;

  const engine::MeshHandle& mesh(const std::string& name) const { return meshes.at(name); }
  const engine::MaterialHandle& material(const std::string& name) const { return materials.at(name); }
  const engine::AudioClipHandle& clip(const std::string& name) const { return clips.at(name); }
  const engine::SpriteHandle& sprite(const std::string& name) const { return sprites.at(name); }

  // Makes the sounds' samples when the assets were built with Sounds::Later; empty otherwise.
  std::function<void()> finishSounds;

  // Sounds::Later hands the sounds out without their samples (synthesising them is the longest
  // part of the making), for a host that draws its first frame first and then calls finishSounds.
  enum class Sounds { Now, Later };
  static SceneAssets build(std::vector<LevelDefinition> levels, Sounds sounds = Sounds::Now);
};

}  // namespace game
