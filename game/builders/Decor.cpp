/*
 * Dresses the starting room, the machines and the play area with shared meshes, placed by fixed
 * measures. Scale passes from parent to child, so a piece under a scaled block is placed and sized
 * in fractions of that block, while walls and hoppers stay unscaled and what they carry is
 * measured in metres. The room's back wall faces the camera along -z, so a smaller z on it means
 * nearer the viewer. The dressing functions add pieces without looking for earlier ones, so a
 * second call on the same object would double them.
 */
#include "game/builders/Decor.h"

#include <string>

#include "game/builders/Build.h"

namespace game::decor {
namespace {

using engine::Vec3;

// The room's walls in its own space: the camera stands near z = -1 looking along +z, and the
// customer comes in through the door in the back wall.
constexpr float kBackWallZ = 9.2f;
constexpr float kSideWallX = 4.0f;
constexpr float kWallHeight = 7.0f;
constexpr float kWallThickness = 0.2f;

// Takes a material handle where block takes a name, because a letter's bead look comes as a
// handle.
void ball(engine::SceneObject& parent, std::string name, const SceneAssets& assets, const engine::MaterialHandle& look,
          Vec3 at, float side) {
  build::addMesh(build::child(parent, std::move(name), at, Vec3(side)), assets.mesh("ball"), look);
}

void window(engine::SceneObject& wall, const SceneAssets& assets, float x) {
  engine::SceneObject& frame = block(wall, "Window", assets, "white", {x, 2.2f, -0.12f}, {1.5f, 1.3f, 0.06f});
  // Depths here are fractions of the frame's 0.06: the glass sits 0.036 in front of the frame's
  // centre and the bar 0.06, so the bar shows before the glass.
  block(frame, "Glass", assets, "glass", {0.0f, 0.0f, -0.6f}, {0.88f, 0.86f, 0.5f});
  block(frame, "Bar", assets, "white", {0.0f, 0.0f, -1.0f}, {0.04f, 0.9f, 0.5f});
}

void shelf(engine::SceneObject& wall, const SceneAssets& assets, float x) {
  block(wall, "Shelf", assets, "wood", {x, 1.3f, -0.3f}, {1.6f, 0.07f, 0.4f});
  const char* jars[] = {"shirt pink", "shirt yellow", "shirt teal", "skirt purple", "shirt green"};
  for (int i = 0; i < 5; ++i) {
    // Five jars centred on the shelf, 0.3 apart, from x - 0.6 to x + 0.6. They hang on the wall
    // and not on the shelf, whose flat scale would squash them.
    const float across = x + (static_cast<float>(i) - 2.0f) * 0.3f;
    engine::SceneObject& jar = build::child(wall, "Jar", {across, 1.45f, -0.3f}, {0.16f, 0.22f, 0.16f});
    build::addMesh(jar, assets.mesh("ball"), assets.material(jars[i]));
  }
}

}  // namespace

engine::Vec4 readableOn(engine::Vec4 colour) {
  // Weighted brightness, with green counting most. Yellow (1, 1, 0) gives 0.886 and turns dark
  // grey; red (1, 0, 0) gives 0.299 and only darkens to 0.85. The result is opaque whatever the
  // alpha passed in.
  const float light = 0.299f * colour.x + 0.587f * colour.y + 0.114f * colour.z;
  return light > 0.75f ? engine::Vec4(0.25f, 0.25f, 0.3f, 1.0f) : engine::Vec4(glm::vec3(colour) * 0.85f, 1.0f);
}

engine::SceneObject& block(engine::SceneObject& parent, std::string name, const SceneAssets& assets,
                           const char* material, Vec3 at, Vec3 size) {
  engine::SceneObject& made = build::child(parent, std::move(name), at, size);
  build::addMesh(made, assets.mesh("ground"), assets.material(material));
  return made;
}

void dressStartingRoom(engine::SceneObject& room, const SceneAssets& assets) {
  // The side walls and ceiling run 12.2 deep, from the back wall at z = 9.2 to z = -3, which takes
  // them past the camera near z = -1.
  const float depth = kBackWallZ + 3.0f;
  block(room, "FarFloor", assets, "wood", {0.0f, -0.06f, kBackWallZ - 1.2f}, {2 * kSideWallX, 0.1f, 2.6f});
  block(room, "Rug", assets, "rug", {0.0f, 0.005f, 3.5f}, {3.0f, 0.02f, 2.2f});
  // Walls are whole objects at unit scale, so that windows and shelves on them keep their shape.
  engine::SceneObject& back = build::child(room, "BackWall", {0.0f, 0.0f, kBackWallZ});
  block(back, "Face", assets, "wall", {0.0f, kWallHeight / 2, 0.0f}, {2 * kSideWallX, kWallHeight, kWallThickness});
  block(back, "Skirting", assets, "wood dark", {0.0f, 0.1f, -0.1f}, {2 * kSideWallX, 0.2f, 0.06f});
  engine::SceneObject& door = block(back, "Entrance", assets, "wood", {0.0f, 1.1f, -0.1f}, {1.3f, 2.2f, 0.08f});
  // The odd proportions undo the door's scale: 0.06 * 1.3, 0.03 * 2.2 and 1.0 * 0.08 make a knob
  // of about 0.08 by 0.07 by 0.08.
  block(door, "Knob", assets, "gold", {0.35f, 0.0f, -0.6f}, {0.06f, 0.03f, 1.0f});
  window(back, assets, -2.4f);
  window(back, assets, 2.4f);
  shelf(back, assets, 2.4f);
  for (const float side : {-1.0f, 1.0f}) {
    engine::SceneObject& wall =
        build::child(room, side < 0 ? "LeftWall" : "RightWall", {side * kSideWallX, 0.0f, kBackWallZ - depth / 2});
    block(wall, "Face", assets, "wall side", {0.0f, kWallHeight / 2, 0.0f}, {kWallThickness, kWallHeight, depth});
    // The opposite sign to the wall's side moves the skirting to the face that looks into the
    // room.
    block(wall, "Skirting", assets, "wood dark", {-side * 0.1f, 0.1f, 0.0f}, {0.06f, 0.2f, depth});
  }
  // The pose is seen from high in front, and a tall screen's view reaches up past the walls.
  block(room, "Ceiling", assets, "wall", {0.0f, kWallHeight + kWallThickness / 2, kBackWallZ - depth / 2},
        {2 * kSideWallX + 2 * kWallThickness, kWallThickness, depth});
  engine::SceneObject& plant = block(room, "Pot", assets, "skirt red", {-3.3f, 0.25f, 7.8f}, {0.5f, 0.5f, 0.5f});
  // In the pot's half scale: the leaves come out 0.7 above the pot's centre, at a scale of 0.9.
  ball(plant, "Leaves", assets, assets.material("plant"), {0.0f, 1.4f, 0.0f}, 1.8f);
}

engine::SceneObject& dressMachine(engine::SceneObject& body, const SceneAssets& assets,
                                  const SceneAssets::LetterLook& look) {
  // The body is 0.9 × 1.1 × 0.7 m around its origin; the hopper stands on top and shakes at work.
  engine::SceneObject& hopper = build::child(body, "Hopper", {0.0f, 0.55f, 0.0f});
  build::addMesh(build::child(hopper, "Bowl", {0.0f, 0.12f, 0.0f}, {0.8f, 0.24f, 0.6f}), assets.mesh("rounded"),
                 look.tile);
  build::addMesh(build::child(hopper, "Rim", {0.0f, 0.25f, 0.0f}, {0.84f, 0.04f, 0.64f}), assets.mesh("rounded"),
                 assets.material("white"));
  // Two rows of three: columns at x = -0.22, 0 and 0.22, rows at z = -0.11 and 0.11. Bead 4 falls
  // in column 1 of row 1.
  for (int i = 0; i < 6; ++i) {
    const int column = i % 3;
    const int row = i / 3;
    const float x = (static_cast<float>(column) - 1.0f) * 0.22f;
    const float z = (static_cast<float>(row) - 0.5f) * 0.22f;
    ball(hopper, "Bead", assets, look.bead, {x, 0.3f, z}, 0.16f);
  }
  // Given back so that the caller can move the hopper apart from the body.
  return hopper;
}

void dressArtBoard(engine::SceneObject& level, const SceneAssets& assets, Vec3 centre, float width, float depth) {
  block(level, "ArtBoard", assets, "border", centre, {width + 0.3f, 0.02f, depth + 0.3f});
  // Both boards are equally thick, so the face is lifted by 0.004 to keep the two tops from
  // flickering through each other. Being 0.2 smaller, it leaves a rim of 0.1 on each side.
  block(level, "ArtBoardFace", assets, "board", centre + Vec3(0.0f, 0.004f, 0.0f), {width + 0.1f, 0.02f, depth + 0.1f});
}

// Three sides only: the far edge stays open. The walls are centred on the edge lines, so half
// their thickness, 0.1, reaches into the area.
void dressBorders(engine::SceneObject& level, const SceneAssets& assets, Vec3 centre, float width, float depth) {
  constexpr float kHeight = 0.3f;
  constexpr float kThickness = 0.2f;
  // Half the height, so that the walls stand on the level of the centre passed in.
  const float y = kHeight / 2;
  block(level, "BorderNear", assets, "border", centre + Vec3(0.0f, y, -depth / 2), {width, kHeight, kThickness});
  block(level, "BorderLeft", assets, "border", centre + Vec3(-width / 2, y, 0.0f), {kThickness, kHeight, depth});
  block(level, "BorderRight", assets, "border", centre + Vec3(width / 2, y, 0.0f), {kThickness, kHeight, depth});
}

}  // namespace game::decor
