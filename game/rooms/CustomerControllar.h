#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/timing/Routine.h"

namespace engine {
class Animator;
}

namespace game {

// A customer: walks to the first move point, turns to the player and asks for the keychain.
class CustomerControllar : public engine::Component {
 public:
  engine::Ref<engine::Animator> _customer;  // its own animator, taken on the first frame; the pose plays "Pose"
  // In the right hand, from the customer template: where the keychain hangs for the pose photo.
  engine::Ref<engine::Transform> KeychainPoint;
  // Shared with the room manager: the same list, not a copy.
  std::shared_ptr<std::vector<engine::Ref<engine::Transform>>> characterMoveList;
  int currentPoint = 0;          // index of the move point walked to; the walk sets 0
  bool IsCome = false;           // walking: from the walk's start until the point is reached
  engine::Vec3 direction{0.0f};  // unit walking direction, fixed when the walk starts
  bool isGirl = false;           // picks the girl's walk; StartingRoomManager sets it from the template chosen

  void onFirstFrame() override;
  void onFrame() override;

  void AssignTask();
  engine::Routine CharacterAnimation();
  engine::Routine WaitForreadMsgAndOnOkButton();

 private:
  // The move point being walked to; null when the list has no live entry there.
  engine::Transform* movePoint() const;
  // Ends the walk: turn to the player, then idle and ask.
  void arrive();
};

}  // namespace game
