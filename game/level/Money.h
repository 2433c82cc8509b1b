#pragma once

#include "platform/core/Component.h"
#include "platform/timing/Routine.h"

namespace game {

// A coin pick-up worth 1: a second after it appears it flies to the character from wherever it
// is, and within 1 m of the character it is collected.
class Money : public engine::Component {
 public:
  void onFirstFrame() override;
  void onFrame() override;

  engine::Routine WaitBeforeCollect();

 private:
  bool collect = false;  // homing in; WaitBeforeCollect sets it a second after the first frame
};

}  // namespace game
