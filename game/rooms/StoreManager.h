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
  // Set by the gallery builder. The gallery's rooms, three slots each; the first frame opens them all.
  std::vector<engine::Ref<engine::SceneObject>> roomList;
  // Per campaign slot, slot i holding level i + 1:
  std::vector<engine::Ref<engine::SceneObject>> ArtList;       // the frame showing the finished art
  std::vector<engine::Ref<engine::SceneObject>> ArtListBlack;  // the art darkened, shown until it is finished
  std::vector<engine::SpriteHandle> ArtListGrey;  // the grey preview, on the placeholder of the level in play
  std::vector<engine::Ref<engine::SceneObject>> LockedList;      // the lock beside a level not yet reached
  std::vector<engine::Ref<engine::SceneObject>> PlayButtonList;  // the play door (a "LevelTrigger") of a level reached
  // The slot of the level in play, and the count of slots finished: stored level - 1, or the count
  // of slots once every level is done. Written on the first frame; nothing reads it.
  int CurrentCompletedLevel = 0;
  // The slot of the player's own order, apart from the campaign's lists; empty without one. Its art
  // shows once the order is won, its grey preview while it waits; it has no play door.
  engine::Ref<engine::SceneObject> CustomOrderArt;          // the finished art, shown once the order is won
  engine::Ref<engine::SceneObject> CustomOrderPlaceholder;  // the placeholder, grey while the order waits
  engine::SpriteHandle CustomOrderGrey;                     // the order's grey preview
  engine::Ref<engine::SceneObject> CustomOrderLock;         // the lock in place of a play door, until it is won
  bool CustomOrderWon = false;                              // the order shown is the won one
  // The pad that hands over the won picture's bead pattern, shown in the lock's place where the
  // host can hand the player a file.
  engine::Ref<engine::SceneObject> CustomOrderPattern;

  void onFirstFrame() override;

  void ActiveRoomByLevelUnlock(int level);
  void SetArtListButtonAndLock(int level);
  void SetartOnFrame();

 private:
  void showGreySlot(int level, bool fromCurrentLevel);
  void showCustomOrder();
};

}  // namespace game
