#pragma once

#include <gtest/gtest.h>

#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "support/ScriptedGame.h"

namespace test {

// Marks every colour of the current level complete and runs the win check, as the last placed
// bead would: the win sequence starts between the current frame and the next.
inline void winLevel(ScriptedGame& game) {
  for (const auto& machine : game::LevelManager::Inst->MachineList) machine->Isfull = true;
  ASSERT_EQ(game.run("call PlayerController.CheckWin\n"), 0) << game.errors();
}

}  // namespace test
