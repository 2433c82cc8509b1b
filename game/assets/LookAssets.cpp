#include "game/assets/LookAssets.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace game {
namespace {

using engine::Vec3;
using engine::Vec4;

void colour(SceneAssets& assets, const char* name, Vec3 rgb) {
  auto material = std::make_shared<engine::Material>();
  material->name = name;
  material->color = Vec4(rgb, 1.0f);
  assets.materials[name] = std::move(material);
}

constexpr int kAtlasColumns = 3;
constexpr int kAtlasRows = 2;

// One point of a stage's sheet, at (u, v) in [0, 1] of its square; press in [0, 1]. The sheet is
// translucent baking paper over the player's own art: fresh it is cloudy and crinkled, and as the
// heat goes in it clears, smooths out and takes a warm sheen, so the art shows more at every stage.
Vec4 sheetPixel(float u, float v, float press) {
  constexpr float kTau = 6.2831853f;
  const float creases = std::sin(kTau * (3.0f * u + 1.7f * v)) * std::sin(kTau * (2.3f * v - 1.1f * u + 0.3f));
  const float crinkle = (1.0f - press) * 0.12f * creases;
  const float sheen = press * 0.10f * std::max(0.0f, std::sin(kTau * (u + v) * 0.5f));
  const Vec3 paper = glm::mix(Vec3(0.99f, 0.98f, 0.95f), Vec3(1.0f, 0.93f, 0.80f), press);
  const float alpha = std::clamp(0.42f - 0.22f * press + crinkle, 0.0f, 1.0f);
  return {glm::clamp(paper + Vec3(sheen), Vec3(0.0f), Vec3(1.0f)), alpha + sheen};
}

}  // namespace

engine::Texture ironingAtlas(int cellSide) {
  engine::Texture atlas(cellSide * kAtlasColumns, cellSide * kAtlasRows);
  for (int stage = 0; stage < kAtlasColumns * kAtlasRows; ++stage) {
    const float press = static_cast<float>(stage) / (kAtlasColumns * kAtlasRows - 1);
    const int left = (stage % kAtlasColumns) * cellSide;
    const int top = (stage / kAtlasColumns) * cellSide;
    for (int y = 0; y < cellSide; ++y) {
      for (int x = 0; x < cellSide; ++x) {
        const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(cellSide);
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(cellSide);
        atlas.setPixel(left + x, top + y, engine::Rgba8::fromColor(sheetPixel(u, v, press)));
      }
    }
  }
  return atlas;
}

// Two cuts along each rounded edge.
constexpr int kRoundedSegments = 16;

void addLookAssets(SceneAssets& assets) {
  auto& meshes = assets.meshes;
  // Figures stand about 1.2 m tall; limbs hang from their pivots, so their meshes are moved down.
  // Detail where it shows: the figures are small on a phone, and every triangle costs.
  meshes["torso"] = engine::Mesh::roundedBox({0.36f, 0.40f, 0.24f}, 0.09f, "torso", kRoundedSegments);
  meshes["head"] = engine::Mesh::sphere(0.17f, 16, "head");
  meshes["hair"] = engine::Mesh::sphere(0.185f, 16, "hair");
  meshes["eye"] = engine::Mesh::sphere(0.025f, 8, "eye");
  meshes["arm"] = engine::Mesh::capsule(0.06f, 0.40f, 12, "arm");
  meshes["leg"] = engine::Mesh::capsule(0.075f, 0.50f, 12, "leg");
  meshes["hand"] = engine::Mesh::sphere(0.065f, 12, "hand");
  meshes["skirt"] = engine::Mesh::cylinder(0.23f, 0.22f, 24, "skirt");
  meshes["ball"] = engine::Mesh::sphere(0.5f, 12, "ball");
  meshes["disc"] = engine::Mesh::cylinder(0.5f, 1.0f, 32, "disc");
  meshes["rounded"] = engine::Mesh::roundedBox({1.0f, 1.0f, 1.0f}, 0.12f, "rounded", kRoundedSegments);
  meshes["ring"] = engine::Mesh::torus(0.5f, 0.06f, 32, "ring");

  const struct {
    const char* name;
    Vec3 rgb;
  } colours[] = {
      {"skin light", {1.00f, 0.86f, 0.74f}},   {"skin medium", {0.87f, 0.66f, 0.50f}},
      {"skin dark", {0.55f, 0.38f, 0.28f}},    {"skin tan", {0.95f, 0.75f, 0.58f}},
      {"hair brown", {0.40f, 0.24f, 0.14f}},   {"hair blonde", {0.98f, 0.82f, 0.40f}},
      {"hair black", {0.12f, 0.10f, 0.12f}},   {"hair red", {0.80f, 0.32f, 0.15f}},
      {"shirt pink", {0.98f, 0.52f, 0.72f}},   {"shirt yellow", {1.00f, 0.84f, 0.25f}},
      {"shirt teal", {0.20f, 0.75f, 0.72f}},   {"shirt green", {0.35f, 0.78f, 0.40f}},
      {"skirt purple", {0.62f, 0.42f, 0.88f}}, {"skirt red", {0.92f, 0.30f, 0.32f}},
      {"jeans", {0.25f, 0.40f, 0.75f}},        {"trousers brown", {0.45f, 0.35f, 0.30f}},
      {"cap", {0.95f, 0.30f, 0.25f}},          {"eye", {0.10f, 0.08f, 0.10f}},
      {"wall", {1.00f, 0.93f, 0.82f}},         {"wall side", {0.99f, 0.86f, 0.78f}},
      {"wood", {0.78f, 0.56f, 0.36f}},         {"wood dark", {0.52f, 0.34f, 0.22f}},
      {"glass", {0.62f, 0.85f, 1.00f}},        {"white", {1.00f, 1.00f, 1.00f}},
      {"rug", {0.55f, 0.80f, 0.85f}},          {"gold", {1.00f, 0.78f, 0.15f}},
      {"gold dark", {0.85f, 0.58f, 0.10f}},    {"iron", {0.40f, 0.70f, 0.95f}},
      {"steel", {0.82f, 0.84f, 0.88f}},        {"board", {0.97f, 0.97f, 0.99f}},
      {"border", {0.98f, 0.72f, 0.55f}},       {"bin lid", {0.30f, 0.34f, 0.42f}},
      {"pad base", {0.30f, 0.80f, 0.45f}},     {"gallery wall", {0.96f, 0.92f, 0.98f}},
      {"door", {0.55f, 0.75f, 0.98f}},         {"plant", {0.30f, 0.70f, 0.35f}},
  };
  for (const auto& [name, rgb] : colours) colour(assets, name, rgb);

  auto paper = std::make_shared<engine::Texture>(ironingAtlas());
  assets.sprites["ironingAtlas"] = engine::Sprite::create("ironingAtlas", std::move(paper));
}

}  // namespace game
