#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"

namespace game {

// The gallery of finished arts: one frame slot per level after the tutorial, each with a play door
// or a lock beside it. Laid out once, on the first frame, from the stored progress.
class StoreManager : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> roomList;
  std::vector<engine::Ref<engine::SceneObject>> ArtList;
  std::vector<engine::Ref<engine::SceneObject>> ArtListBlack;
  std::vector<engine::SpriteHandle> ArtListGrey;
  std::vector<engine::Ref<engine::SceneObject>> LockedList;
  std::vector<engine::Ref<engine::SceneObject>> PlayButtonList;
  int CurrentCompletedLevel = 0;
  // The slot of the player's own order, apart from the campaign's lists; empty without one. Its art
  // shows once the order is won, its grey preview while it waits; it has no play door.
  engine::Ref<engine::SceneObject> CustomOrderArt;
  engine::Ref<engine::SceneObject> CustomOrderPlaceholder;
  engine::SpriteHandle CustomOrderGrey;
  engine::Ref<engine::SceneObject> CustomOrderLock;
  bool CustomOrderWon = false;

  void onFirstFrame() override;

  void ActiveRoomByLevelUnlock(int level);
  void SetArtListButtonAndLock(int level);
  void SetartOnFrame();

 private:
  void showGreySlot(int level, bool fromCurrentLevel);
  void showCustomOrder();
};

}  // namespace game
