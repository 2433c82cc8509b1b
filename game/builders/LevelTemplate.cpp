#include "game/builders/LevelTemplate.h"

#include "game/Tunables.h"
#include "game/builders/Build.h"
#include "game/builders/CoinTemplate.h"
#include "game/builders/Decor.h"
#include "game/builders/GalleryBuilder.h"
#include "game/builders/KeychainModels.h"
#include "game/builders/ScreenWidgets.h"
#include "game/flow/GameManager.h"
#include "game/level/DesignManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/level/MachineControllerStates.h"
#include "game/level/Money.h"
#include "game/level/UpgradeControllar.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/ProceduralMotion.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

using engine::Vec3;

Vec3 ground(engine::Vec2 xz, float y = 0.0f) { return {xz.x, y, xz.y}; }

engine::Template diamondTemplate(const SceneAssets& assets, const SceneAssets::LetterLook& look, char letter) {
  return engine::Template(std::string("Diamond ") + letter, [&assets, &look](engine::SceneObject& root) {
    root.transform().setLocalScale(tunables::kCarriedBeadScale);
    build::addMesh(root, assets.mesh("bead"), look.bead);
  });
}

MachineController& buildMachine(engine::SceneObject& level, const SceneAssets& assets,
                                const SceneAssets::LetterLook& look, const LevelDefinition::Machine& placement) {
  const std::string key(1, placement.letter);
  engine::SceneObject& object = build::child(level, "Machine " + key, ground(placement.position));
  auto& machine = object.add<MachineController>();
  auto& trigger = object.add<engine::BoxCollider>();
  trigger.setTrigger(true);
  trigger.setSize({tunables::kMachinePadSide, 1.0f, tunables::kMachinePadSide});
  trigger.setCenter({0.0f, 0.5f, 0.0f});
  machine.MachineAnim = object.add<engine::Animator>();

  engine::SceneObject& body = build::child(object, "Body", {0.0f, 0.55f, -0.75f});
  build::addMesh(body, assets.mesh("machine"), assets.material("machine"));
  // Solid, so that the character stops at the machine instead of coming to rest inside it.
  body.add<engine::BoxCollider>().setSize({0.9f, 1.1f, 0.7f});
  build::addMesh(build::child(body, "Colour", {0.0f, -0.27f, -0.36f}, Vec3(0.8f, 0.45f, 0.05f)), assets.mesh("ground"),
                 look.tile);
  // The hopper on top shows the colour from afar and shakes while the machine hands out beads.
  engine::SceneObject& hopper = decor::dressMachine(body, assets, look);
  auto& motion = object.add<engine::ProceduralMotion>();
  motion.bind(engine::ProceduralMotion::Limb::Body, hopper.transform());
  motion.setMotion(machine_states::MachineAnim, {engine::ProceduralMotion::Kind::Shake, 11.0f, 0.025f});
  // The signs face the camera, which looks along +z from the machines' near side. The letter stands
  // above the hopper's back edge, clear of its beads, and is drawn over the pad behind the machine,
  // which the steep view shows behind it.
  machine.AlphabetText = build::worldLabel(body, "Letter", "", {0.0f, 1.6f, 0.35f}, 0.01f, 64.0f);
  machine.AlphabetText->transform().parent()->object().get<engine::Canvas>()->setSortOrder(1);
  machine.AlphabetText->setColor(decor::readableOn(look.bead->color));
  widgets::outline(*machine.AlphabetText);
  machine.PercentageText = build::worldLabel(body, "Percentage", "", {0.0f, 0.3f, -0.4f}, 0.006f);
  machine.PercentageText->setColor({0.2f, 0.2f, 0.25f, 1.0f});
  engine::Image& fill = build::worldImage(body, "Fill", {0.0f, 0.08f, -0.4f}, {120.0f, 20.0f}, 0.006f);
  fill.setFillMethod(engine::FillMethod::Horizontal);
  fill.setFillAmount(0.0f);
  fill.setColor(look.bead->color);
  machine.FillImage = fill;

  engine::SceneObject& lock = build::inactiveChild(body, "Lock", {0.0f, 0.2f, -0.45f});
  build::addMesh(lock, assets.mesh("lock"), assets.material("lock"));
  machine.Lock = lock;
  machine.Loading = build::inactiveChild(body, "Loading", {0.0f, 0.9f, 0.0f});
  engine::SceneObject& complete = build::inactiveChild(body, "Complete", {0.0f, 1.1f, 0.0f});
  build::addMesh(complete, assets.mesh("sign"), assets.material("complete"));
  machine.CompleteSigh = complete;

  engine::SceneObject& pad = build::child(object, "Pad", {0.0f, 0.005f, 0.0f}, Vec3(0.01f));
  pad.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
  pad.add<engine::Canvas>(engine::CanvasSpace::World).setSize({90.0f, 90.0f});
  engine::SceneObject& bottom = build::child(pad, "BottomBase");
  bottom.add<engine::Image>().setSize({90.0f, 90.0f});
  build::child(bottom, "Inner").add<engine::Image>().setSize({70.0f, 70.0f});
  machine.BottomBase = bottom;
  if (placement.hintLine) machine.HintLineImg = build::inactiveChild(object, "HintLine", {0.0f, 0.01f, 0.8f});

  machine.DiamondPrefab = diamondTemplate(assets, look, placement.letter);
  machine.DiamondAlphabet = key;
  machine.HighLightMetrial = look.highlight;
  machine.UnHighLightMetrial = look.tile;
  machine.SymbolHighLightMetrial = look.symbolHighlight;
  machine.SymbolUnHighLightMetrial = look.symbolTile;
  return machine;
}

DesignManager& buildArt(engine::SceneObject& level, const SceneAssets& assets, const LevelDefinition& definition,
                        const SceneAssets::LevelLook& look) {
  engine::SceneObject& art =
      build::child(level, "Art", ground(definition.artPosition, 0.01f), Vec3(tunables::kArtScale));
  std::vector<engine::SceneObject*> groups;
  for (const auto& colour : definition.colours) {
    groups.push_back(&build::child(art, std::string("Tiles ") + colour.letter));
  }
  const float pitch = tunables::kTileLocalSize;
  const float rows = static_cast<float>(definition.grid.size());
  std::size_t columns = 0;
  for (const auto& row : definition.grid) columns = std::max(columns, row.size());
  // Tile volumes reach 1 m up, so the character's capsule meets them at any radius.
  const float volumeHeight = 1.0f / tunables::kArtScale;
  for (std::size_t r = 0; r < definition.grid.size(); ++r) {
    for (std::size_t c = 0; c < definition.grid[r].size(); ++c) {
      const int letter = definition.grid[r][c] - 'A';
      if (letter < 0 || letter >= static_cast<int>(groups.size())) continue;
      const Vec3 at{(static_cast<float>(c) - (static_cast<float>(columns) - 1) / 2) * pitch, 0.0f,
                    ((rows - 1) / 2 - static_cast<float>(r)) * pitch};
      engine::SceneObject& tile =
          build::child(*groups[static_cast<std::size_t>(letter)], std::string(1, definition.grid[r][c]), at);
      build::addMesh(tile, assets.mesh("tile"), look.letters[static_cast<std::size_t>(letter)].tile);
      auto& volume = tile.add<engine::BoxCollider>();
      volume.setTrigger(true);
      volume.setSize({pitch * 0.92f, volumeHeight, pitch * 0.92f});
      volume.setCenter({0.0f, volumeHeight / 2, 0.0f});
    }
  }
  decor::dressArtBoard(level, assets, ground(definition.artPosition, -0.006f),
                       static_cast<float>(columns) * tunables::kTilePitch, rows * tunables::kTilePitch);
  auto& design = art.add<DesignManager>();
  design.colorTile.resize(definition.colours.size());
  design.PressedMesh = assets.mesh("pressedBead");
  return design;
}

engine::Transform& buildDustbin(engine::SceneObject& level, const SceneAssets& assets, engine::Vec2 position,
                                bool hiddenUntilTaught) {
  engine::SceneObject& bin = build::child(level, "Dustbin", ground(position));
  build::addMesh(bin, assets.mesh("bin"), assets.material("bin"));
  auto& trigger = bin.add<engine::BoxCollider>();
  trigger.setTrigger(true);
  trigger.setSize({tunables::kDustbinPadSide, 1.0f, tunables::kDustbinPadSide});
  trigger.setCenter({0.0f, 0.5f, 0.0f});
  engine::SceneObject& marker = build::inactiveChild(bin, "Marker", {0.0f, 1.6f, 0.0f});
  build::addMesh(marker, assets.mesh("arrow"), assets.material("arrow"));
  build::child(bin, "DropPoint", {0.0f, 0.6f, 0.0f});
  // The label stands over the light floor, leaning toward the level's middle so that a bin near a
  // side keeps its label on a tall phone's screen.
  const float inward = position.x > 0.0f ? -0.3f : position.x < 0.0f ? 0.3f : 0.0f;
  widgets::outline(build::worldLabel(bin, "Canvas", "dustbin", {inward, 1.1f, 0.0f}, 0.02f, 10.0f, {40.0f, 16.0f}));
  build::addMesh(build::child(bin, "Lid", {0.0f, 0.42f, 0.0f}, {0.8f, 0.06f, 0.8f}), assets.mesh("disc"),
                 assets.material("bin lid"));
  build::addMesh(build::child(bin, "Band", {0.0f, 0.1f, 0.0f}, {0.73f, 0.08f, 0.73f}), assets.mesh("disc"),
                 assets.material("arrow"));
  if (hiddenUntilTaught) bin.setActive(false);
  return bin.transform();
}

// The pad and its trigger are 0.4 m across at unit scale, 0.8 m at rest: small enough that a walk
// to its centre arrives before the fill opens the panel and stops the character. The trigger
// starts above the ground, so that only what walks onto the pad touches it.
UpgradeControllar& buildUpgradeZone(engine::SceneObject& level, const SceneAssets& assets, engine::Vec2 position) {
  constexpr float kSide = tunables::kUpgradePadSide / UpgradeControllar::kRestingScale;
  constexpr float kCanvasUnits = 40.0f;
  engine::SceneObject& zone =
      build::child(level, "UpgradeZone", ground(position), Vec3(UpgradeControllar::kRestingScale));
  auto& pad = zone.add<UpgradeControllar>();
  auto& trigger = zone.add<engine::BoxCollider>();
  trigger.setTrigger(true);
  trigger.setSize({kSide, kSide, kSide});
  trigger.setCenter({0.0f, kSide / 2 + 0.1f, 0.0f});

  engine::SceneObject& face = build::child(zone, "Face", {0.0f, 0.005f, 0.0f}, Vec3(kSide / kCanvasUnits));
  face.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
  face.add<engine::Canvas>(engine::CanvasSpace::World).setSize({kCanvasUnits, kCanvasUnits});
  auto& base = build::child(face, "Base").add<engine::Image>();
  base.setSize({kCanvasUnits, kCanvasUnits});
  base.setColor({0.35f, 0.35f, 0.45f, 1.0f});
  auto& fill = build::child(face, "Fill").add<engine::Image>();
  fill.setSize({kCanvasUnits, kCanvasUnits});
  fill.setColor({0.30f, 0.80f, 0.35f, 1.0f});
  fill.setFillMethod(engine::FillMethod::Radial);
  fill.setFillAmount(0.0f);
  pad.fill = fill;
  // A gold ring and a coin on a post: coins buy upgrades here.
  build::addMesh(build::child(zone, "Ring", {0.0f, 0.02f, 0.0f}, Vec3(kSide * 1.15f)), assets.mesh("ring"),
                 assets.material("gold"));
  engine::SceneObject& sign = build::child(zone, "CoinSign", {0.0f, 0.75f, kSide * 0.6f}, {0.3f, 0.04f, 0.3f});
  sign.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
  build::addMesh(sign, assets.mesh("disc"), assets.material("gold"));
  return pad;
}

// Coins a little above the ground; each flies to the character a second after play starts.
void buildCoins(engine::SceneObject& level, const SceneAssets& assets, const LevelDefinition& definition) {
  constexpr float kCoinHeight = 0.6f;
  for (std::size_t i = 0; i < definition.coins.size(); ++i) {
    engine::SceneObject& coin = build::child(level, "Coin", ground(definition.coins[i], kCoinHeight));
    dressCoin(coin, assets);
    coin.get<Money>()->index = static_cast<int>(i);
  }
}

constexpr float kGroundMargin = 1.0f;
constexpr float kGroundThickness = 0.5f;
constexpr float kApronSide = 3.0f;

void buildGround(engine::SceneObject& level, const SceneAssets& assets, const LevelDefinition& definition) {
  const float width = definition.borderXRight - definition.borderXLeft + 2 * kGroundMargin;
  const float depth = definition.borderZForword - definition.borderZBack + 2 * kGroundMargin;
  const Vec3 centre{(definition.borderXLeft + definition.borderXRight) / 2, -kGroundThickness / 2,
                    (definition.borderZBack + definition.borderZForword) / 2};
  // The gallery's floor starts at the far border, level with this one: the ground stops there, or
  // the two would flicker in stripes where both lie.
  const float nearZ = definition.borderZBack - kGroundMargin;
  const float farZ = definition.borderZForword;
  engine::SceneObject& floor =
      build::child(level, "Ground", {centre.x, centre.y, (nearZ + farZ) / 2}, {width, kGroundThickness, farZ - nearZ});
  build::addMesh(floor, assets.mesh("ground"), assets.material("ground"));
  decor::dressBorders(level, assets, {centre.x, 0.0f, centre.z}, width, depth);
  // Floor on beyond the near border, where the play camera looks down past the machines.
  const float apronDepth = 8.0f;
  const Vec3 apronCentre{centre.x, centre.y - 0.01f, centre.z - depth / 2 - apronDepth / 2};
  build::addMesh(build::child(level, "Apron", apronCentre, {width + 2 * kApronSide, kGroundThickness, apronDepth}),
                 assets.mesh("ground"), assets.material("room"));
}

// The shop's floor round the play area and the gallery, below them, so that a wide screen shows
// floor beyond the walls instead of the sky.
void buildShopFloor(engine::SceneObject& level, const SceneAssets& assets, const LevelDefinition& definition,
                    float galleryFloor) {
  constexpr float kBeyondSides = 20.0f;
  constexpr float kBeyondEnds = 10.0f;
  const float width = definition.borderXRight - definition.borderXLeft + 2 * kBeyondSides;
  const float nearZ = definition.borderZBack - kBeyondEnds;
  const float farZ = definition.borderZForword + galleryFloor + kBeyondEnds;
  const Vec3 centre{(definition.borderXLeft + definition.borderXRight) / 2, -kGroundThickness / 2 - 0.03f,
                    (nearZ + farZ) / 2};
  build::addMesh(build::child(level, "ShopFloor", centre, {width, kGroundThickness, farZ - nearZ}),
                 assets.mesh("ground"), assets.material("shopFloor"));
}

// One box under the play area and the gallery alike: where two floor boxes meet, the character's
// capsule catches on the edge of the one it walks onto and cannot leave the gallery.
void buildWalkableFloor(engine::SceneObject& level, const LevelDefinition& definition, float galleryFloor) {
  const float width = definition.borderXRight - definition.borderXLeft + 2 * kGroundMargin;
  const float nearZ = definition.borderZBack - kGroundMargin;
  const float farZ = definition.borderZForword + std::max(galleryFloor, kGroundMargin);
  const Vec3 centre{(definition.borderXLeft + definition.borderXRight) / 2, -kGroundThickness / 2, (nearZ + farZ) / 2};
  build::child(level, "WalkableFloor", centre, {width, kGroundThickness, farZ - nearZ}).add<engine::BoxCollider>();
}

void buildKeychains(engine::SceneObject& level, LevelManager& manager, const SceneAssets& assets,
                    const LevelDefinition& definition) {
  // The holder waits under the art; the win hangs the art on it and carries both to the stand.
  engine::SceneObject& holder = build::child(level, "Keychain", ground(definition.artPosition, 0.01f));
  manager.Keychain = holder;
  for (std::size_t i = 0; i < definition.keychains.size(); ++i) {
    const float across = (static_cast<float>(i) - 1.0f) * 0.3f;
    engine::SceneObject& model =
        build::child(holder, "Keychain " + definition.keychains[i], {across, 0.05f, 0.6f}, Vec3(0.0f));
    dressKeychainModel(model, definition.keychains[i], assets);
    manager.KeychainList.emplace_back(model);
  }
}

}  // namespace

engine::Template levelTemplate(const SceneAssets& assets, std::size_t index) {
  const LevelDefinition& definition = assets.levels[index];
  const SceneAssets::LevelLook& look = assets.looks[index];
  return engine::Template(definition.title, [&assets, &definition, &look, index](engine::SceneObject& root) {
    auto& manager = root.add<LevelManager>();
    buildGround(root, assets, definition);
    for (std::size_t i = 0; i < definition.machines.size(); ++i) {
      manager.MachineList.emplace_back(buildMachine(root, assets, look.letters[i], definition.machines[i]));
    }
    manager.ColorCount = definition.tileCounts();
    manager.fillDiamondCounter.assign(manager.ColorCount.size(), 0);
    manager.Shape = buildArt(root, assets, definition, look);
    manager.dustBin = buildDustbin(root, assets, definition.dustbin, index == 0);
    manager.upgrade = buildUpgradeZone(root, assets, definition.upgradeZone);
    buildCoins(root, assets, definition);
    buildKeychains(root, manager, assets, definition);
    const GalleryReach gallery = buildGallery(root, assets, definition);
    buildWalkableFloor(root, definition, gallery.floor);
    buildShopFloor(root, assets, definition, gallery.floor);

    // The clone is placed at a fixed position, and the borders are world coordinates.
    const Vec3 placed = GameManager::kLevelPosition;
    manager.BorderXLeft = definition.borderXLeft + placed.x;
    manager.BorderXRight = definition.borderXRight + placed.x;
    // The walkable area reaches on into the gallery behind the far border.
    manager.BorderZForword = definition.borderZForword + gallery.walkable + placed.z;
    manager.BorderZBack = definition.borderZBack + placed.z;
    manager.CameraFeedViewOnWin = definition.cameraFeedViewOnWin;
    manager.CameraRotationLast = definition.cameraRotationLast;
    // The file places the art relative to the keychain stand in the starting room.
    manager.ArtPosition = tunables::kKeychainStand + definition.keychainArtPosition - placed;
    manager.ArtScale = definition.keychainArtScale;
  });
}

}  // namespace game
