#include "game/level/Money.h"

#include <algorithm>

#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/level/PlayerController.h"
#include "game/storage/Preferences.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Scene.h"
#include "platform/storage/PreferenceStore.h"

namespace game {
namespace {

// The part of the remaining gap closed per second of frame time; a whole frame never overshoots.
constexpr float kHomingRate = 10.0f;
constexpr float kCollectDistance = 1.0f;

}  // namespace

namespace {

// Coins of the level in play that its play has paid so far.
int coinsTaken(engine::Services& services) {
  const GameManager* game = GameManager::Inst.get();
  return game ? preferences(services).getInt(coinsTakenKey(game->PlayedLevel())) : 0;
}

bool playStarted() {
  const PlayerController* player = PlayerController::Inst.get();
  return player && player->isGameStart;
}

}  // namespace

void Money::onFirstFrame() {
  if (index >= 0 && index < coinsTaken(services())) {
    scene().destroy(object());
    return;
  }
  startRoutine(WaitBeforeCollect());
}

engine::Routine Money::WaitBeforeCollect() {
  // Unseen during the customer's walk-in they would arrive while the request card covers them.
  while (!playStarted()) co_await engine::nextFrame();
  co_await engine::waitSeconds(1.0f);
  collect = true;
}

void Money::onFrame() {
  const PlayerController* player = PlayerController::Inst.get();
  if (!collect || !player) return;
  const engine::Vec3 target = player->transform().position();
  const engine::Vec3 from = transform().position();
  const float t = std::clamp(kHomingRate * clock().deltaTime, 0.0f, 1.0f);
  const engine::Vec3 to = from + (target - from) * t;
  transform().setPosition(to);
  if (glm::distance(to, target) > kCollectDistance) return;
  scene().destroy(object());
  if (index >= 0 && GameManager::Inst) {
    preferences(services()).setInt(coinsTakenKey(GameManager::Inst->PlayedLevel()), coinsTaken(services()) + 1);
  }
  if (GameManager::Inst) GameManager::Inst->updateMoney(1);
  if (SoundManager::Inst) SoundManager::Inst->collectCoinSound_Sound();
}

}  // namespace game
