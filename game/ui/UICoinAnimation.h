#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/timing/Routine.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace engine {
class Image;
}

namespace game {

// A burst of coin images flying from a point on the screen to another, usually the coin counter.
// Sits on a rect under a canvas; its coin images are its children. Stopping the component (disable,
// destroy) ends the flight routine, so a pending destroy does not happen; coins already flying land.
class UICoinAnimation : public engine::Component {
 public:
  // The last one created; the game reaches its burst through GameManager::CoinAnim instead.
  inline static engine::Ref<UICoinAnimation> Inst;

  // Coins after the first leave at a random moment within this many seconds.
  float spawnDuration = 1.0f;
  // Distance (min, max) from the start to each coin's swing-out point, in canvas units; the
  // seven-argument Animate replaces it.
  engine::Vec2 radiusRange{100.0f, 200.0f};
  // Direction (min, max) of the swing-out point, in degrees.
  engine::Vec2 angleRange{0.0f, 360.0f};
  // Seconds of one coin's flight.
  float moveDuraiton = 1.0f;
  // One coin image per coin of a burst, from the scene builder; hidden at creation, shown in flight.
  std::vector<engine::Ref<engine::Image>> childImgs;
  engine::Ease easeType = engine::Ease::Linear;  // of each coin's path and size; the scene builder sets InOutQuad

  void onCreate() override;

  // Positions are world positions on the canvas, sizes image sizes in canvas units.
  void Animate(bool destroy, const engine::SpriteHandle& sprite, engine::Vec3 spawnPos, engine::Vec3 destPos,
               engine::Vec2 endSize);
  void Animate(bool destroy, const engine::SpriteHandle& sprite, engine::Vec3 spawnPos, engine::Vec3 destPos,
               engine::Vec2 startSize, engine::Vec2 endSize);
  // Also keeps `radiusRange` for later bursts.
  void Animate(bool destroy, const engine::SpriteHandle& sprite, engine::Vec3 spawnPos, engine::Vec3 destPos,
               engine::Vec2 radiusRange, engine::Vec2 startSize, engine::Vec2 endSize);

 private:
  engine::Routine CoinAnim(bool destroy, engine::Vec3 spawnPos, engine::Vec3 destPos, engine::Vec2 endSize);
  // Each coin's flight out and to `destination` (local), as members of `paths`.
  void flyCoins(engine::Sequence& paths, engine::Vec3 destination, engine::Vec2 endSize);
  // Reduced motion: the coins show where they land and fade out there together.
  void fadeCoins(engine::Sequence& paths, engine::Vec3 destination, engine::Vec2 endSize);
  void resizeCoins(engine::Vec2 size);
};

}  // namespace game
