#include <charconv>
#include <string>

#include "game/level/PlayerController.h"
#include "game/storage/PreferenceKeys.h"
#include "game/storage/Preferences.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/ValueTrack.h"

namespace game {
namespace {

constexpr float kDoorGrownScale = 1.1f;
constexpr float kDoorGrowSeconds = 1.0f;
constexpr float kDoorFillSeconds = 2.0f;

engine::Image* fillOf(engine::SceneObject& door) {
  engine::Transform* second = door.transform().child(1);
  return second ? second->object().get<engine::Image>() : nullptr;
}

// The level number that the door's first child is named by; -1 when the name is not a number.
int levelNamedBy(const engine::Transform* first) {
  if (!first) return -1;
  const std::string& text = first->object().name();
  int level = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
  return text.empty() || error != std::errc() || end != text.data() + text.size() ? -1 : level;
}

// What the log shows of a collider: its object and the kind of volume.
std::string describe(const engine::Collider& collider) {
  return collider.object().name() + " (" + (collider.isTrigger() ? "trigger" : "collider") + ")";
}

// The play door and the character it waits for, read when the fill completes.
struct PendingLoad {
  engine::Ref<PlayerController> player;
  engine::Ref<engine::Collider> PlayBtn;
};

}  // namespace

void PlayerController::LoadLevelOnCollision(engine::Collider& PlayBtn) {
  log().info("In collision" + describe(PlayBtn));
  engine::SceneObject& door = PlayBtn.object();
  engine::Transform* first = door.transform().child(0);
  const int level = levelNamedBy(first);
  engine::Image* fill = fillOf(door);
  if (level < 0 || level >= Lastlevel || !fill) {
    log().info("Play door " + door.name() + ": first child '" + (first ? first->object().name() : "") +
               "' names no level template, or the fill image is missing; nothing is loaded");
    return;
  }

  engine::scaleTo(tweens(), door.transform(), kDoorGrownScale, kDoorGrowSeconds);
  // Each stay fills from empty; no fill of an earlier stay may finish for it.
  tweens().kill(fill);
  fill->setFillAmount(0.0f);
  const PendingLoad pending{this, &PlayBtn};
  engine::tweenValue<float>(
      tweens(), fill, fill->lifeToken(), [fill] { return fill->fillAmount(); },
      [fill](float amount) { fill->setFillAmount(amount); }, 1.0f, kDoorFillSeconds)
      .onComplete([pending, number = level] {
        PlayerController* player = pending.player.get();
        engine::Collider* button = pending.PlayBtn.get();
        if (!player || !button) return;
        player->log().info("In collision fill complete");
        if (!player->IsLevelLoadCollision) return;
        button->setEnabled(false);
        player->log().info("fill complete = Load " + std::to_string(number));
        preferences(player->services()).setInt(keys::CURRENTLEVEL, number);
        player->scene().requestReload();
      });
}

// Leaving always empties the fill, however full: the eased fill passes any threshold well before
// its two seconds, and a fill left to finish would load at a quick return.
void PlayerController::leavePlayDoor(engine::SceneObject& door) {
  IsLevelLoadCollision = false;
  engine::Image* fill = fillOf(door);
  if (!fill) return;
  tweens().kill(fill);
  fill->setFillAmount(0.0f);
}

}  // namespace game
