/*
 * Flies a set of child images from one point to another or, with reduced motion, fades them out at
 * the end point. The longer Animate overloads store the radii or resize the images, then pass on
 * to the shortest, which sets the sprite and starts the CoinAnim routine. That routine places this
 * object at the start, has flyCoins or fadeCoins fill a sequence, waits for it and, if asked,
 * destroys the object.
 */
#include "game/ui/UICoinAnimation.h"

#include <array>
#include <cmath>

#include "game/storage/Settings.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/ValueTrack.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiOpacity.h"

namespace game {
namespace {

constexpr int kPathResolution = 10;
// Each coin changes size over the last part of its flight, ending as it lands.
constexpr float kSizeChangeStart = 0.4f;
// Start and length are shares of the flight that add up to 1, so a change to one needs a change to
// the other.
constexpr float kSizeChangeLength = 0.6f;
// Reduced motion: how long the landed coins take to fade.
constexpr float kCoinFadeSeconds = 0.4f;

}  // namespace

void UICoinAnimation::onCreate() {
  Inst = this;
  for (const auto& image : childImgs) {
    if (image) image->object().setActive(false);
  }
}

void UICoinAnimation::Animate(bool destroy, const engine::SpriteHandle& sprite, engine::Vec3 spawnPos,
                              engine::Vec3 destPos, engine::Vec2 endSize) {
  for (const auto& image : childImgs) {
    if (image) image->setSprite(sprite);
  }
  // On an inactive object no routine starts, but the sprite and any sizes or radii given have
  // already been applied.
  if (object().activeInHierarchy()) startRoutine(CoinAnim(destroy, spawnPos, destPos, endSize));
}

void UICoinAnimation::Animate(bool destroy, const engine::SpriteHandle& sprite, engine::Vec3 spawnPos,
                              engine::Vec3 destPos, engine::Vec2 startSize, engine::Vec2 endSize) {
  resizeCoins(startSize);
  Animate(destroy, sprite, spawnPos, destPos, endSize);
}

void UICoinAnimation::Animate(bool destroy, const engine::SpriteHandle& sprite, engine::Vec3 spawnPos,
                              engine::Vec3 destPos, engine::Vec2 radii, engine::Vec2 startSize, engine::Vec2 endSize) {
  radiusRange = radii;
  Animate(destroy, sprite, spawnPos, destPos, startSize, endSize);
}

void UICoinAnimation::resizeCoins(engine::Vec2 size) {
  for (const auto& image : childImgs) {
    if (image) image->setSize(size);
  }
}

engine::Routine UICoinAnimation::CoinAnim(bool destroy, engine::Vec3 spawnPos, engine::Vec3 destPos,
                                          engine::Vec2 endSize) {
  // The object moves first because the destination is converted into its local space: unscaled and
  // unrotated, a start at x 100 and an end at x 400 give a local x of 300.
  transform().setPosition(spawnPos);
  const engine::Vec3 destination = transform().inverseTransformPoint(destPos);

  engine::Sequence paths = tweens().sequence();
  if (reducedMotion(services())) {
    fadeCoins(paths, destination, endSize);
  } else {
    flyCoins(paths, destination, endSize);
  }
  co_await engine::waitFor(paths.completion());
  co_await engine::nextFrame();
  if (destroy) scene().destroy(object());
}

void UICoinAnimation::flyCoins(engine::Sequence& paths, engine::Vec3 destination, engine::Vec2 endSize) {
  engine::TweenRunner& tweens = this->tweens();
  engine::Random& random = this->random();
  // Size changes run in a sequence of their own, so CoinAnim waits for the paths alone.
  engine::Sequence sizes = tweens.sequence();
  const float duration = moveDuraiton;
  for (std::size_t i = 0; i < childImgs.size(); ++i) {
    // Drawn for each slot before the null check, so an empty slot still takes one number from the
    // random stream; the first coin ignores its draw.
    const float leaveAt = random.range(0.0f, spawnDuration);
    engine::Image* image = childImgs[i].get();
    if (!image) continue;
    engine::Transform& coin = image->transform();
    coin.setLocalPosition(engine::Vec3(0.0f));

    const float angle = glm::radians(random.range(angleRange.x, angleRange.y));
    const float radius = random.range(radiusRange.x, radiusRange.y);
    // The middle point lies `radius` away, with the angle counted anticlockwise from straight up:
    // radius 100 at 90 degrees gives (-100, 0).
    const std::array<engine::Vec3, 3> points = {
        engine::Vec3(0.0f), engine::Vec3(-radius * std::sin(angle), radius * std::cos(angle), 0.0f), destination};
    engine::SceneObject& coinObject = image->object();
    const engine::Tween path =
        engine::followPath(tweens, coin, points, duration, kPathResolution, engine::TweenSpace::Local)
            .ease(easeType)
            .onStart([&coinObject] { coinObject.setActive(true); })
            .onComplete([&coinObject] { coinObject.setActive(false); });
    const engine::Tween size =
        engine::tweenValue(
            tweens, image, image->lifeToken(), [image] { return image->size(); },
            [image](engine::Vec2 value) { image->setSize(value); }, endSize, kSizeChangeLength * duration)
            .ease(easeType);

    const float start = i == 0 ? 0.0f : leaveAt;
    if (i == 0) {
      paths.append(path);
    } else {
      paths.insert(start, path);
    }
    // With a flight of 1 second, a coin leaving at 0.5 starts to change size at 0.9 and ends at
    // 1.5, together with its path.
    sizes.insert(start + kSizeChangeStart * duration, size);
  }
}

void UICoinAnimation::fadeCoins(engine::Sequence& paths, engine::Vec3 destination, engine::Vec2 endSize) {
  for (const auto& held : childImgs) {
    engine::Image* image = held.get();
    if (!image) continue;
    image->transform().setLocalPosition(destination);
    image->setSize(endSize);
    engine::SceneObject& coinObject = image->object();
    engine::UiOpacity* fade = coinObject.get<engine::UiOpacity>();
    if (!fade) fade = &coinObject.add<engine::UiOpacity>();
    fade->opacity = 1.0f;
    coinObject.setActive(true);
    // Each fade is inserted at 0, so they run side by side and the sequence lasts kCoinFadeSeconds
    // however many coins there are.
    paths.insert(
        0.0f,
        engine::fadeTo(tweens(), &image->transform(), *fade, 0.0f, kCoinFadeSeconds).onComplete([&coinObject, fade] {
          // Hidden first, so the restored opacity does not flash the coin; flyCoins never sets the
          // opacity and relies on it being back at 1.
          coinObject.setActive(false);
          fade->opacity = 1.0f;
        }));
  }
}

}  // namespace game
