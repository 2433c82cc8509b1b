/*
 * Builds the one set of assets that the scene looks up by name or by level. Fixed tables of
 * meshes, materials and sprites come first, with the sound clips made or only prepared in between,
 * then one look per level is derived from that level's colours and art. The order matters: the
 * tables replace whole maps, so entries added by other code must come after them, and the level
 * list is moved away only once the looks are done.
 */
#include "game/assets/SceneAssets.h"

#include "game/Tunables.h"
#include "game/art/ColourVision.h"
#include "game/assets/ArtPicture.h"
#include "game/assets/GreyPicture.h"
#include "game/assets/Icons.h"
#include "game/assets/LookAssets.h"
#include "game/assets/SoundClips.h"

namespace game {
namespace {

// Each call makes a separate material, so changing one later leaves others of the same colour
// alone.
engine::MaterialHandle colourMaterial(engine::Vec3 rgb, float alpha = 1.0f) {
  auto material = std::make_shared<engine::Material>();
  material->color = engine::Vec4(rgb, alpha);
  return material;
}

engine::SpriteHandle flatSprite(const std::string& name, engine::Vec4 colour) {
  return engine::Sprite::create(name, std::make_shared<engine::Texture>(4, 4, engine::Rgba8::fromColor(colour)));
}

engine::SpriteHandle iconSprite(const std::string& name, engine::Texture picture) {
  return engine::Sprite::create(name, std::make_shared<engine::Texture>(std::move(picture)));
}

}  // namespace

SceneAssets SceneAssets::build(std::vector<LevelDefinition> levels, Sounds sounds) {
  SceneAssets assets;
  // The tile mesh follows this constant: 0.92 of it in x and z, 0.05 of it in y.
  const float tile = tunables::kTileLocalSize;
  assets.meshes = {
      {"tile", engine::Mesh::box({tile * 0.92f, tile * 0.05f, tile * 0.92f}, "tile")},
      {"bead", engine::Mesh::facetedBead(0.5f, 0.9f, 0.15f, 8, "bead")},
      // A melted bead is a low octagonal disc: a whole art of them stays cheap to draw.
      {"pressedBead", engine::Mesh::cylinder(0.5f, 0.45f, 8, "pressedBead")},
      {"machine", engine::Mesh::roundedBox({0.9f, 1.1f, 0.7f}, 0.1f, "machine", 16)},
      {"pad", engine::Mesh::plane(0.9f, 0.9f, "pad")},
      {"lock", engine::Mesh::box({0.3f, 0.3f, 0.1f}, "lock")},
      {"sign", engine::Mesh::torus(0.18f, 0.04f, 24, "sign")},
      {"ground", engine::Mesh::box({1.0f, 1.0f, 1.0f}, "ground")},
      {"bin", engine::Mesh::cylinder(0.35f, 0.8f, 24, "bin")},
      {"character", engine::Mesh::capsule(0.3f, 1.2f, 24, "character")},
      {"arrow", engine::Mesh::box({0.12f, 0.12f, 0.5f}, "arrow")},
      {"table", engine::Mesh::roundedBox({2.0f, 0.8f, 1.2f}, 0.05f, "table", 16)},
      {"keychain", engine::Mesh::torus(0.13f, 0.022f, 24, "keychain")},
      {"holder", engine::Mesh::roundedBox({1.0f, 0.05f, 1.0f}, 0.1f, "holder", 16)},
  };
  assets.materials = {
      {"ground", colourMaterial({0.93f, 0.88f, 0.80f})},    {"room", colourMaterial({0.85f, 0.78f, 0.90f})},
      {"machine", colourMaterial({0.96f, 0.96f, 0.98f})},   {"lock", colourMaterial({0.35f, 0.35f, 0.40f})},
      {"complete", colourMaterial({0.30f, 0.80f, 0.35f})},  {"bin", colourMaterial({0.40f, 0.45f, 0.55f})},
      {"arrow", colourMaterial({1.0f, 0.85f, 0.1f})},       {"girl", colourMaterial({0.95f, 0.55f, 0.70f})},
      {"boy", colourMaterial({0.35f, 0.55f, 0.90f})},       {"player", colourMaterial({0.98f, 0.60f, 0.20f})},
      {"table", colourMaterial({0.62f, 0.44f, 0.30f})},     {"keychain", colourMaterial({0.80f, 0.80f, 0.85f})},
      {"shopFloor", colourMaterial({0.66f, 0.52f, 0.40f})},
  };
  // The clip handles and the finishing function share the same clip objects, so samples made later
  // reach the handles already stored in the map.
  SoundsToFinish clips = synthesisedClipsLater();
  assets.clips = std::move(clips.clips);
  if (sounds == Sounds::Now) {
    clips.finish();
  } else {
    // Only this branch sets finishSounds; with Sounds::Now it stays empty, and calling an empty
    // std::function throws.
    assets.finishSounds = std::move(clips.finish);
  }
  assets.sprites = {
      {"soundOn", iconSprite("soundOn", icons::sound(true))},
      {"soundOff", iconSprite("soundOff", icons::sound(false))},
      {"musicOn", iconSprite("musicOn", icons::music(true))},
      {"musicOff", iconSprite("musicOff", icons::music(false))},
      {"coin", iconSprite("coin", icons::coin())},
      {"gear", iconSprite("gear", icons::gear())},
      // Popups are opaque: nothing of the scene shows through their text.
      {"panel", flatSprite("panel", {1, 1, 1, 1})},
      {"fill", flatSprite("fill", {1, 1, 1, 1})},
  };

  // Looks are pushed in level order, so looks[i] belongs to levels[i].
  for (const LevelDefinition& level : levels) {
    LevelLook look;
    for (const auto& colour : level.colours) {
      // The values fill LetterLook by position, so their order must match its fields. A channel of
      // 0.2 becomes 0.2 * 0.45 + 0.55 = 0.64 on the tile. The two whites are separate materials,
      // so each can carry its own picture.
      look.letters.push_back({colourMaterial(glm::mix(colour.rgb, engine::Vec3(1.0f), 0.55f)),
                              colourMaterial(glm::mix(colour.rgb, engine::Vec3(1.0f, 1.0f, 0.6f), 0.25f)),
                              colourMaterial(colour.rgb), colourMaterial(engine::Vec3(1.0f)),
                              colourMaterial(engine::Vec3(1.0f))});
    }
    std::vector<engine::Vec3> colours;
    for (const auto& colour : level.colours) colours.push_back(colour.rgb);
    look.coloursLookAlike = anyLookAlike(colours);
    look.picture = engine::Sprite::create(level.title, std::make_shared<engine::Texture>(artPicture(level)));
    // The grey version is made from the finished picture's texture, so that sprite must exist
    // first.
    look.greyPicture = engine::Sprite::create(level.title + " grey",
                                              std::make_shared<engine::Texture>(greyPicture(*look.picture->texture)));
    assets.looks.push_back(std::move(look));
  }
  // This writes into the maps by key, so a name already in the tables above would be replaced.
  addLookAssets(assets);
  assets.levels = std::move(levels);
  return assets;
}

}  // namespace game
