#include "game/rooms/StoreManager.h"

#include <cstddef>

#include "game/flow/GameManager.h"
#include "game/storage/PreferenceKeys.h"
#include "game/storage/Preferences.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/FileOffer.h"
#include "platform/storage/PreferenceStore.h"

namespace game {
namespace {

constexpr engine::Vec4 kGreyTint{0.5f, 0.5f, 0.5f, 1.0f};

// Skips an index past the end or an empty reference, so lists of different lengths can share one
// loop. It can only switch objects on; nothing here hides what is already showing.
void activate(const std::vector<engine::Ref<engine::SceneObject>>& list, std::size_t i) {
  if (i < list.size() && list[i]) list[i]->setActive(true);
}

// The condition groups as (in range and set), so a missing slot gives null, as callers expect to
// check.
engine::SpriteRenderer* rendererOf(const std::vector<engine::Ref<engine::SceneObject>>& list, std::size_t i) {
  return i < list.size() && list[i] ? list[i]->get<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

void StoreManager::onFirstFrame() {
  const auto& store = preferences(services());
  const bool allCompleted = store.getInt(keys::COMPLETEALLLEVEL) == 1;
  // Once every level is done every slot shows its art, in colour, and every door is open; before,
  // the slots count from the furthest level reached, not from a level replayed.
  const int level = allCompleted ? static_cast<int>(ArtList.size()) : furthestLevel(services()) - 1;
  CurrentCompletedLevel = level;
  ActiveRoomByLevelUnlock(level);
  SetArtListButtonAndLock(level);
  SetartOnFrame();
  if (!allCompleted) showGreySlot(level, true);
  showCustomOrder();
}

void StoreManager::showCustomOrder() {
  const bool patternOffered = CustomOrderWon && CustomOrderPattern && services().find<engine::FileOffer>();
  if (patternOffered) {
    CustomOrderPattern->setActive(true);
  } else if (CustomOrderLock) {
    CustomOrderLock->setActive(true);
  }
  if (CustomOrderWon) {
    if (CustomOrderArt) CustomOrderArt->setActive(true);
    return;
  }
  engine::SceneObject* placeholder = CustomOrderPlaceholder.get();
  if (!placeholder) return;
  placeholder->setActive(true);
  if (auto* renderer = placeholder->get<engine::SpriteRenderer>()) {
    renderer->sprite = CustomOrderGrey;
    renderer->color = kGreyTint;
  }
}

// Every room opens whatever the progress, however many the level list needs; the level is kept for
// a gallery that opens room by room.
void StoreManager::ActiveRoomByLevelUnlock(int /*level*/) {
  for (std::size_t i = 0; i < roomList.size(); ++i) activate(roomList, i);
}

void StoreManager::SetArtListButtonAndLock(int level) {
  // The level being played has no door: standing on it would only start the same level again and
  // throw its laid beads away.
  const GameManager* game = GameManager::Inst.get();
  const int playedSlot = game ? game->PlayedLevel() - 1 : -1;
  for (std::size_t i = 0; i < ArtList.size(); ++i) {
    activate(static_cast<int>(i) < level ? ArtList : ArtListBlack, i);
  }
  for (std::size_t j = 0; j < ArtList.size(); ++j) {
    if (static_cast<int>(j) == playedSlot) continue;
    activate(j == 0 || static_cast<int>(j) <= level ? PlayButtonList : LockedList, j);
  }
}

void StoreManager::SetartOnFrame() {
  const GameManager* game = GameManager::Inst.get();
  if (!game) return;
  const std::vector<engine::SpriteHandle>& arts = game->CompletedArtList;
  // Stops at the shorter list, so slots without a matching art keep the sprite they were built
  // with.
  for (std::size_t i = 0; i < ArtList.size() && i < arts.size(); ++i) {
    if (auto* frame = rendererOf(ArtList, i)) frame->sprite = arts[i];
    if (auto* placeholder = rendererOf(ArtListBlack, i)) placeholder->sprite = arts[i];
  }
}

void StoreManager::showGreySlot(int level, bool fromCurrentLevel) {
  if (level < 0 || level >= static_cast<int>(ArtListBlack.size())) return;
  const auto slot = static_cast<std::size_t>(level);
  if (slot >= ArtListGrey.size() || !ArtListBlack[slot]) return;
  engine::SceneObject& placeholder = *ArtListBlack[slot];
  const engine::SpriteHandle& grey = ArtListGrey[slot];
  if (fromCurrentLevel) {
    log().info("Grey ART : " + placeholder.name() + " == " + (grey ? grey->name : std::string()));
  }
  if (auto* renderer = placeholder.get<engine::SpriteRenderer>()) {
    renderer->sprite = grey;
    renderer->color = kGreyTint;
  }
}

}  // namespace game
