#include "game/builders/GalleryBuilder.h"

#include <algorithm>
#include <string>

#include "game/builders/Build.h"
#include "game/builders/Decor.h"
#include "game/builders/ScreenWidgets.h"
#include "game/rooms/PatternPad.h"
#include "game/rooms/StoreManager.h"
#include "game/text/Strings.h"
#include "game/text/TranslatedText.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

using engine::Vec3;

constexpr int kSlotsPerRoom = 3;
// Rooms follow one another away from the play area; slots stand side by side across a room, far
// enough apart that the character's reach never touches two doors at once.
constexpr float kRoomDepth = 2.0f;
constexpr float kSlotSpacing = 1.6f;
constexpr float kDoorFromRoomStart = 0.6f;
constexpr float kFrameFromRoomStart = 1.4f;
constexpr float kFrameHeight = 1.2f;
constexpr float kArtSize = 0.7f;
constexpr float kDoorSide = 0.8f;
constexpr float kDoorHeight = 1.2f;
// The door's level label stands this far before the door's plane, clear of the lintel's front.
constexpr float kLabelBeforeDoor = 0.08f;
constexpr engine::Vec4 kPlaceholderTint{0.12f, 0.12f, 0.14f, 1.0f};

// Gold bars around the picture, just in front of it, and an easel post down to the floor.
void dressFrame(engine::SceneObject& slot, const SceneAssets& assets) {
  constexpr float kBar = 0.06f;
  const float z = kFrameFromRoomStart - 0.02f;
  const float reach = kArtSize / 2 + kBar / 2;
  const struct {
    Vec3 at;
    Vec3 size;
  } bars[] = {{{0.0f, reach, z}, {kArtSize + 2 * kBar, kBar, 0.05f}},
              {{0.0f, -reach, z}, {kArtSize + 2 * kBar, kBar, 0.05f}},
              {{-reach, 0.0f, z}, {kBar, kArtSize, 0.05f}},
              {{reach, 0.0f, z}, {kBar, kArtSize, 0.05f}}};
  for (const auto& bar : bars) {
    decor::block(slot, "FrameBar", assets, "gold", bar.at + Vec3(0.0f, kFrameHeight, 0.0f), bar.size);
  }
  decor::block(slot, "Easel", assets, "wood dark",
               {0.0f, (kFrameHeight - kArtSize / 2) / 2, kFrameFromRoomStart + 0.06f},
               {0.06f, kFrameHeight - kArtSize / 2, 0.06f});
}

// Posts and a lintel around a play door, in its own space, with a mat at its foot.
void dressDoor(engine::SceneObject& door, const SceneAssets& assets) {
  const float half = kDoorSide / 2;
  for (const float side : {-1.0f, 1.0f}) {
    decor::block(door, "Post", assets, "door", {side * (half + 0.04f), 0.0f, 0.0f}, {0.08f, kDoorHeight, 0.08f});
  }
  decor::block(door, "Lintel", assets, "door", {0.0f, kDoorHeight / 2, 0.0f}, {kDoorSide + 0.16f, 0.1f, 0.1f});
  decor::block(door, "Mat", assets, "pad base", {0.0f, -kDoorHeight / 2 + 0.01f, 0.0f}, {kDoorSide, 0.02f, kDoorSide});
}

engine::SceneObject& picture(engine::SceneObject& slot, std::string name, float z, engine::Vec4 tint) {
  engine::SceneObject& made = build::child(slot, std::move(name), {0.0f, kFrameHeight, z}, Vec3(kArtSize));
  auto& renderer = made.add<engine::SpriteRenderer>();
  renderer.color = tint;
  // Whatever the picture's pixels, it fills the frame's opening.
  renderer.fitUnitSquare = true;
  made.setActive(false);
  return made;
}

// An upright sign whose trigger reaches the floor: its first child is named by the level number
// that it loads, its second is the fill that shows the character's wait.
engine::SceneObject& playDoor(engine::SceneObject& slot, const SceneAssets& assets, int level) {
  engine::SceneObject& door = build::child(slot, "LevelTrigger", {0.0f, kDoorHeight / 2, kDoorFromRoomStart});
  auto& trigger = door.add<engine::BoxCollider>();
  trigger.setTrigger(true);
  trigger.setSize({kDoorSide, kDoorHeight, kDoorSide});
  door.add<engine::Canvas>(engine::CanvasSpace::World).setSize({kDoorSide, kDoorSide});
  auto& number =
      build::screenElement<engine::Text>(door, std::to_string(level), {0.5f, 1.0f}, {0.0f, 0.1f}, {kDoorSide, 0.2f});
  number.setFontSize(0.15f);
  widgets::outline(number);
  // In front of the lintel, which would hide the label's upper half.
  const engine::Vec3 at = number.transform().localPosition();
  number.transform().setLocalPosition({at.x, at.y, -kLabelBeforeDoor});
  say(number, [level](const Strings& strings) { return strings.count("level_number", level + 1); });
  auto& fill = build::screenElement<engine::Image>(door, "Fill", {0.5f, 0.5f}, {0.0f, 0.0f}, {kDoorSide, kDoorSide});
  fill.setSprite(assets.sprite("fill"));
  fill.setColor({0.30f, 0.80f, 0.35f, 1.0f});
  fill.setFillMethod(engine::FillMethod::Radial);
  fill.setFillAmount(0.0f);
  dressDoor(door, assets);
  door.setActive(false);
  return door;
}

// The pad in front of the frame of the player's own won picture, in the play door's place: a
// floor trigger with a sign, whose PatternPad hands the player the design's bead pattern.
engine::SceneObject& patternPad(engine::SceneObject& slot, const SceneAssets& assets, const LevelDefinition& design) {
  engine::SceneObject& pad = build::child(slot, "PatternPad", {0.0f, kDoorHeight / 2, kDoorFromRoomStart});
  auto& trigger = pad.add<engine::BoxCollider>();
  trigger.setTrigger(true);
  trigger.setSize({kDoorSide, kDoorHeight, kDoorSide});
  pad.add<engine::Canvas>(engine::CanvasSpace::World).setSize({kDoorSide, kDoorSide});
  auto& sign = build::screenElement<engine::Text>(pad, "Sign", {0.5f, 1.0f}, {0.0f, 0.1f}, {kDoorSide + 0.4f, 0.4f});
  sign.setFontSize(0.09f);
  widgets::outline(sign);
  say(sign, PatternPad::kLabel);
  auto& component = pad.add<PatternPad>();
  component.design = design;
  component.label = sign;
  dressDoor(pad, assets);
  pad.setActive(false);
  return pad;
}

struct Slot {
  engine::SceneObject* root;
  engine::SceneObject* art;
  engine::SceneObject* placeholder;
  engine::SceneObject* lock;
  engine::SceneObject* door;
};

Slot buildSlot(engine::SceneObject& room, const SceneAssets& assets, int slotIndex, float x) {
  engine::SceneObject& slot = build::child(room, "Slot " + std::to_string(slotIndex), {x, 0.0f, 0.0f});
  build::addMesh(build::child(slot, "Frame", {0.0f, kFrameHeight, kFrameFromRoomStart + 0.03f},
                              {kArtSize + 0.1f, kArtSize + 0.1f, 0.04f}),
                 assets.mesh("ground"), assets.material("white"));
  dressFrame(slot, assets);
  Slot made{};
  made.root = &slot;
  made.art = &picture(slot, "Art", kFrameFromRoomStart, engine::Vec4(1.0f));
  made.placeholder = &picture(slot, "Placeholder", kFrameFromRoomStart - 0.01f, kPlaceholderTint);
  made.lock = &build::inactiveChild(slot, "Lock", {0.0f, 0.5f, kDoorFromRoomStart});
  build::addMesh(*made.lock, assets.mesh("lock"), assets.material("lock"));
  return made;
}

// A campaign slot, with its play door; the player's own order hangs in one of its own, behind a
// lock, since it is played only as a customer's order.
void addSlot(engine::SceneObject& room, StoreManager& store, const SceneAssets& assets, int slotIndex, float x) {
  const std::size_t level = static_cast<std::size_t>(slotIndex) + 1;
  Slot slot = buildSlot(room, assets, slotIndex, x);
  if (static_cast<int>(level) == assets.customOrderLevel) {
    slot.art->get<engine::SpriteRenderer>()->sprite = assets.looks[level].picture;
    store.CustomOrderArt = *slot.art;
    store.CustomOrderPlaceholder = *slot.placeholder;
    store.CustomOrderGrey = assets.looks[level].greyPicture;
    store.CustomOrderLock = *slot.lock;
    store.CustomOrderWon = !assets.customOrderPending;
    store.CustomOrderPattern = patternPad(*slot.root, assets, assets.levels[level]);
    return;
  }
  store.ArtList.emplace_back(*slot.art);
  store.ArtListBlack.emplace_back(*slot.placeholder);
  store.ArtListGrey.push_back(assets.looks[level].greyPicture);
  store.LockedList.emplace_back(*slot.lock);
  store.PlayButtonList.emplace_back(playDoor(*slot.root, assets, slotIndex + 1));
}

}  // namespace

GalleryReach buildGallery(engine::SceneObject& level, const SceneAssets& assets, const LevelDefinition& definition) {
  // Slot i holds level i + 1; the tutorial level has none. The gallery grows by rooms of three.
  const int slots = std::max(0, static_cast<int>(assets.looks.size()) - 1);
  const int rooms = std::max(1, (slots + kSlotsPerRoom - 1) / kSlotsPerRoom);
  engine::SceneObject& gallery = build::child(level, "Gallery", {0.0f, 0.0f, definition.borderZForword});
  auto& store = gallery.add<StoreManager>();

  const float centreX = (definition.borderXLeft + definition.borderXRight) / 2;
  const float width = definition.borderXRight - definition.borderXLeft + 2.0f;
  const float depth = kRoomDepth * static_cast<float>(rooms) + 1.0f;
  engine::SceneObject& floor = build::child(gallery, "Floor", {centreX, -0.25f, depth / 2}, {width, 0.5f, depth});
  build::addMesh(floor, assets.mesh("ground"), assets.material("room"));

  // The player's own order hangs first, where the gallery is seen from play; the campaign follows.
  const int custom = assets.customOrderLevel - 1;
  const auto slotAt = [&](int place) {
    if (custom < 0 || custom >= slots) return place;
    return place == 0 ? custom : place - 1 + (place - 1 >= custom ? 1 : 0);
  };
  for (int r = 0; r < rooms; ++r) {
    engine::SceneObject& room =
        build::inactiveChild(gallery, "Room " + std::to_string(r), {0.0f, 0.0f, kRoomDepth * static_cast<float>(r)});
    store.roomList.emplace_back(room);
    for (int s = 0; s < kSlotsPerRoom && r * kSlotsPerRoom + s < slots; ++s) {
      addSlot(room, store, assets, slotAt(r * kSlotsPerRoom + s), centreX + kSlotSpacing * static_cast<float>(s - 1));
    }
  }
  // The last doors lie inside the walkable depth; the frames stand beyond it, against the far wall.
  return {kRoomDepth * static_cast<float>(rooms - 1) + kDoorFromRoomStart + 0.4f, depth};
}

}  // namespace game
