#pragma once

#include "platform/core/Component.h"
#include "platform/timing/Routine.h"

namespace game {

// A coin pick-up worth 1: a second after play starts (or after it appears, if later) it flies to
// the character from wherever it is, and within 1 m of the character it is collected. A level's
// own coins pay once per play of the level: those its play has already paid are gone at a reload.
class Money : public engine::Component {
 public:
  // Which of the level's own coins this is, from 0, set by the level template; -1 for a coin that
  // pays whenever it is collected.
  int index = -1;

  void onFirstFrame() override;
  void onFrame() override;

  engine::Routine WaitBeforeCollect();

 private:
  bool collect = false;  // homing in; WaitBeforeCollect sets it a second after the first frame
};

}  // namespace game
