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
  engine::Ref<engine::Animator> _customer;
  engine::Ref<engine::Transform> KeychainPoint;
  // Shared with the room manager: the same list, not a copy.
  std::shared_ptr<std::vector<engine::Ref<engine::Transform>>> characterMoveList;
  int currentPoint = 0;
  bool IsCome = false;
  engine::Vec3 direction{0.0f};
  bool isGirl = false;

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
