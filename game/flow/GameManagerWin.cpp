#include "game/flow/GameManager.h"

namespace game {

// The win sequence (camera, iron, pressed art) comes with its own issue; until then the won
// level simply waits with the joystick hidden.
engine::Routine GameManager::CameraRotateOnWin() { co_return; }

// Nothing sets `winfeed` before the win sequence exists, so the widening has no frames to run yet.
void GameManager::widenFieldOfViewOnWin() {}

}  // namespace game
