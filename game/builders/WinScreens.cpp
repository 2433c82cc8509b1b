#include "game/builders/WinScreens.h"

#include "game/Tunables.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "game/builders/Build.h"
#include "game/builders/ScreenWidgets.h"
#include "game/flow/GameManager.h"
#include "game/rooms/Dragging.h"
#include "game/rooms/StartingRoomManager.h"
#include "game/script/ButtonBinding.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalScroll.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

// The paper waits off to the side at the x it leaves to, the iron behind the ironing spot at the
// z it leaves to; the win slides both onto the spot around (-14.4, -3.2). The paper lies on the
// beads, which stand up to 0.14 m over the stand on the smallest designs, and the iron on the paper.
constexpr Vec3 kPaperWaiting{10.0f, tunables::kKeychainStand.y + 0.16f, tunables::kKeychainStand.z};
constexpr Vec3 kPaperSize{1.8f, 0.01f, 1.6f};
constexpr Vec3 kIronSize{0.5f, 0.22f, 0.32f};
constexpr float kIronSole = 0.04f;
constexpr Vec3 kIronWaiting{-14.3f, kPaperWaiting.y + kPaperSize.y / 2 + kIronSize.y / 2 + kIronSole / 2, -5.0f};
constexpr Vec3 kParticlesAt = tunables::kKeychainStand + Vec3(0.0f, 0.35f, 0.0f);

using namespace widgets;

constexpr float kKeychainButtonSide = 220.0f;
constexpr float kKeychainButtonGap = 40.0f;
// Keychains from this index on are unlocked by a video.
constexpr std::size_t kFreeKeychains = 2;

void buildIroning(engine::SceneObject& canvas, StartingRoomManager& room, const SceneAssets& assets) {
  engine::Scene& scene = canvas.scene();
  engine::SceneObject& paper = scene.create("IroningPaper");
  paper.transform().setPosition(kPaperWaiting);
  paper.transform().setLocalScale(kPaperSize);
  // Its own material: the ironing stage is its texture offset, which starts fresh every level.
  auto material = std::make_shared<engine::Material>();
  material->name = "paper";
  material->mainTexture = assets.sprite("ironingAtlas")->texture;
  // Drawn with the see-through meshes, so the art under it shows while it is ironed.
  material->color = {1.0f, 1.0f, 1.0f, 0.95f};
  material->mainTextureScale = {1.0f / 3.0f, 0.5f};
  // The atlas's top-left cell, the fresh sheet, one repeat along u: the picture of the first stage
  // under an offset that no stage uses, so the first stage still sets a new offset.
  material->mainTextureOffset = {1.0f, 0.5f};
  build::addMesh(paper, assets.mesh("ground"), material);
  paper.setActive(false);
  room._paper = paper;

  engine::SceneObject& iron = scene.create("Iron");
  iron.transform().setPosition(kIronWaiting);
  build::addMesh(build::child(iron, "Body", {}, kIronSize), assets.mesh("rounded"), assets.material("iron"));
  build::addMesh(
      build::child(iron, "Sole", {0.0f, -kIronSize.y / 2, 0.0f}, {kIronSize.x + 0.04f, kIronSole, kIronSize.z + 0.02f}),
      assets.mesh("ground"), assets.material("steel"));
  build::addMesh(
      build::child(iron, "Handle", {0.0f, kIronSize.y / 2 + 0.08f, 0.0f}, {kIronSize.x * 0.7f, 0.06f, 0.08f}),
      assets.mesh("rounded"), assets.material("white"));
  engine::SceneObject& dial = build::child(iron, "Dial", {0.0f, 0.0f, -kIronSize.z / 2}, {0.1f, 0.02f, 0.1f});
  dial.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
  build::addMesh(dial, assets.mesh("disc"), assets.material("skirt red"));
  room._Iron = iron.add<Dragging>();
  iron.setActive(false);

  // The first dash hides the hint's text; the hint itself stays until the art is pressed.
  auto& hint = build::screenElement<engine::Image>(canvas, "IronHint", kBottom, {0, 360}, {700, 120});
  hint.setColor({0, 0, 0, 0});
  screenText(hint.object(), "HoldToIron", kCentre, {0, 0}, {700, 120}, "hold_to_iron", 60);
  hint.object().setActive(false);
  room.IronHint = hint.object();

  auto& bar = build::screenElement<engine::Image>(canvas, "IronProgress", kBottom, {0, 260}, {700, 40});
  bar.setSprite(assets.sprite("fill"));
  bar.setColor({0.30f, 0.80f, 0.35f, 1.0f});
  room.ProgressImg = bar.object().add<engine::Slider>();
  bar.object().setActive(false);
}

// One button per keychain model: child 0 its selection ring, child 1 its label, child 2 the sign
// that a video unlocks it.
void buildKeychainChooser(engine::SceneObject& canvas, GameManager& game, const SceneAssets& assets) {
  std::size_t keychains = 0;
  for (const auto& level : assets.levels) keychains = std::max(keychains, level.keychains.size());
  const float width = static_cast<float>(keychains) * (kKeychainButtonSide + kKeychainButtonGap);
  // The choice sits up in the sky under the top bar, where the camera shows nothing, and leaves the
  // lower screen to the keychain on its stand.
  auto& panel = topBand(canvas, "KeychainScrollView", 420, 300);  // the screen's width
  panel.setColor({0, 0, 0, 0.35f});
  // The row outgrows the screen with many keychains; a finger drags it sideways.
  auto& row = build::screenElement<engine::RectBox>(panel.object(), "Content", kCentre, {0, 0}, {width, 300});
  panel.object().add<engine::HorizontalScroll>().setContent(row.transform());
  for (std::size_t i = 0; i < keychains; ++i) {
    const float x =
        (static_cast<float>(i) - (static_cast<float>(keychains) - 1) / 2) * (kKeychainButtonSide + kKeychainButtonGap);
    auto& face = build::screenElement<engine::Image>(row.object(), fmt::format("Keychain {}", i), kCentre, {x, 0},
                                                     {kKeychainButtonSide, kKeychainButtonSide});
    face.setSprite(assets.sprite("panel"));
    auto& ring = build::screenElement<engine::Image>(face.object(), "SelectedRing", kCentre, {0, 0},
                                                     {kKeychainButtonSide + 20, kKeychainButtonSide + 20});
    ring.setColor({1.0f, 0.8f, 0.1f, 0.6f});
    ring.object().setActive(false);
    // The models are named in the level files ("Ring", "Heart", "Star"); their names' text keys
    // are those names in lower case.
    std::string name = i < assets.levels.front().keychains.size() ? assets.levels.front().keychains[i] : "";
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // The name above, the sign that a video unlocks it below: both dark on the light card.
    panelText(face.object(), "Label", kCentre, {0, 45}, {kKeychainButtonSide, 80}, name, 44);
    engine::Text& sign =
        panelText(face.object(), "VideoSign", kCentre, {0, -55}, {kKeychainButtonSide, 60}, "video", 36);
    sign.setColor({0.62f, 0.1f, 0.1f, 1.0f});
    engine::SceneObject& video = sign.object();
    video.setActive(i >= kFreeKeychains);
    bindButton<&GameManager::KeychainButtonclick>(face.object().add<engine::Button>(), static_cast<int>(i));
    game.keychainButtonList.emplace_back(face.object());
    game.SelectedBtnRingList.emplace_back(ring.object());
  }
  panel.object().setActive(false);
  game.KeychainScrallviewpanel = panel.object();

  // Just under the choice, clear of the keychain below it on the shortest screens.
  engine::Button& sell = labelledButton(canvas, "SellButton", kTop, {0, -650}, {360, kButtonHeight}, "sell", assets);
  bindButton<&GameManager::ShowPose>(sell);
  sell.object().setActive(false);
  game.SellButton = sell.object();
}

}  // namespace

void buildWinScreens(engine::SceneObject& canvas, GameManager& game, StartingRoomManager& room,
                     const SceneAssets& assets) {
  buildIroning(canvas, room, assets);
  buildKeychainChooser(canvas, game, assets);
  engine::SceneObject& particles = canvas.scene().create("ParticleOnFrame");
  particles.transform().setPosition(kParticlesAt);
  particles.add<engine::ParticleEffect>();
  particles.setActive(false);
  game.ParticleOnFrame = particles;

  // The pose screens build the next-level button; its press belongs with the keychain choice.
  if (auto* next = game.NextButton ? game.NextButton->get<engine::Button>() : nullptr) {
    bindButton<&GameManager::nextLevelButtonClick>(*next);
  }
}

}  // namespace game
