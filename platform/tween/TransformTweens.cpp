/*
 * Turns requests to move, turn, scale, hop or follow a path into tracks and hands them to the
 * runner, which calls begin() once the delay is over, then apply(), and applyEnd() on completion.
 * Plain moves and scales go through tweenValue with a getter and a setter; rotations, hops and
 * paths have track classes of their own. They all hold the target by plain pointer or reference
 * and rely on the life token passed with it, which the runner checks before it calls a track.
 */
#include "platform/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/ValueTrack.h"

namespace engine {
namespace {

Vec3 positionIn(const Transform& target, TweenSpace space) {
  return space == TweenSpace::World ? target.position() : target.localPosition();
}

void placeIn(Transform& target, TweenSpace space, Vec3 position) {
  if (space == TweenSpace::World) {
    target.setPosition(position);
  } else {
    target.setLocalPosition(position);
  }
}

int indexOf(TweenAxis axis) { return static_cast<int>(axis); }

// The key is the transform's address, the value TweenRunner::kill(const Transform&) looks for;
// another key would put these tweens out of its reach.
Tween startOn(TweenRunner& runner, Transform& target, std::unique_ptr<TweenTrack> track, float duration) {
  return runner.start(&target, target.lifeToken(), std::move(track), duration);
}

class RotationTrack final : public TweenTrack {
 public:
  // The end rotation is converted once here, while the start waits for begin(), so turns made
  // during a delay count.
  RotationTrack(Transform& target, TweenSpace space, Vec3 eulerDegrees)
      : target_(&target), space_(space), end_(fromEuler(eulerDegrees)) {}

  void begin() override { start_ = space_ == TweenSpace::World ? target_->rotation() : target_->localRotation(); }
  // Spherical interpolation goes the shorter way round.
  void apply(float /*progress*/, float eased) override { turn(glm::slerp(start_, end_, eased)); }
  void applyEnd() override { turn(end_); }

 private:
  void turn(Quat rotation) {
    if (space_ == TweenSpace::World) {
      target_->setRotation(rotation);
    } else {
      target_->setLocalRotation(rotation);
    }
  }

  Transform* target_;
  TweenSpace space_;
  Quat start_{1.0f, 0.0f, 0.0f, 0.0f};
  Quat end_;
};

class JumpTrack final : public TweenTrack {
 public:
  // A negative jump count becomes 0, which leaves no hops and makes a plain straight move.
  JumpTrack(Transform& target, TweenSpace space, Vec3 end, float jumpPower, int jumps)
      : target_(&target), space_(space), end_(end), jumpPower_(jumpPower), jumps_(std::max(jumps, 0)) {}

  void begin() override { start_ = positionIn(*target_, space_); }
  void apply(float progress, float eased) override {
    const float hops = progress * static_cast<float>(jumps_);
    const float withinHop = hops - std::floor(hops);
    Vec3 position = start_ + (end_ - start_) * eased;
    // With 2 jumps, progress 0.25 gives hops 0.5 and withinHop 0.5, so the lift is 4 * jumpPower *
    // 0.25 = jumpPower, the peak; at progress 0.5 withinHop is back to 0 and the target touches
    // the line.
    position.y += 4.0f * jumpPower_ * withinHop * (1.0f - withinHop);
    placeIn(*target_, space_, position);
  }
  void applyEnd() override { placeIn(*target_, space_, end_); }

 private:
  Transform* target_;
  TweenSpace space_;
  Vec3 start_{0.0f};
  Vec3 end_;
  float jumpPower_;
  int jumps_;
};

class PathTrack final : public TweenTrack {
 public:
  // The waypoints are copied because a span does not own them and the tween outlives this call.
  // The extra slot at the front is for the start position, known only in begin().
  PathTrack(Transform& target, TweenSpace space, std::span<const Vec3> waypoints, int resolution)
      : target_(&target), space_(space), resolution_(resolution), points_(waypoints.size() + 1) {
    std::copy(waypoints.begin(), waypoints.end(), points_.begin() + 1);
    path_.reserve(points_.size(), resolution);
  }

  void begin() override {
    points_.front() = positionIn(*target_, space_);
    path_.build(points_, resolution_);
  }
  void apply(float /*progress*/, float eased) override { placeIn(*target_, space_, path_.at(eased)); }
  void applyEnd() override { placeIn(*target_, space_, points_.back()); }

 private:
  Transform* target_;
  TweenSpace space_;
  int resolution_;
  std::vector<Vec3> points_;  // where the target starts, then the waypoints
  CatmullRomPath path_;
};

}  // namespace

Tween moveTo(TweenRunner& runner, Transform& target, Vec3 end, float duration, TweenSpace space) {
  return tweenValue(
      runner, &target, target.lifeToken(), [&target, space] { return positionIn(target, space); },
      [&target, space](Vec3 position) { placeIn(target, space, position); }, end, duration);
}

Tween moveAxisTo(TweenRunner& runner, Transform& target, TweenAxis axis, float end, float duration, TweenSpace space) {
  const int index = indexOf(axis);
  return tweenValue(
      runner, &target, target.lifeToken(), [&target, space, index] { return positionIn(target, space)[index]; },
      [&target, space, index](float value) {
        // The position is read afresh for each write and one coordinate replaced, so an X tween
        // and a Y tween can run together; writing back a whole position kept from the start would
        // undo the other's progress.
        Vec3 position = positionIn(target, space);
        position[index] = value;
        placeIn(target, space, position);
      },
      end, duration);
}

// Needs its own track because ValueTrack blends by adding and scaling, while rotations are blended
// by slerp.
Tween rotateTo(TweenRunner& runner, Transform& target, Vec3 eulerDegrees, float duration, TweenSpace space) {
  return startOn(runner, target, std::make_unique<RotationTrack>(target, space, eulerDegrees), duration);
}

Tween scaleTo(TweenRunner& runner, Transform& target, Vec3 end, float duration) {
  return tweenValue(
      runner, &target, target.lifeToken(), [&target] { return target.localScale(); },
      [&target](Vec3 scale) { target.setLocalScale(scale); }, end, duration);
}

Tween scaleTo(TweenRunner& runner, Transform& target, float uniformEnd, float duration) {
  return scaleTo(runner, target, Vec3(uniformEnd), duration);
}

Tween scaleAxisTo(TweenRunner& runner, Transform& target, TweenAxis axis, float end, float duration) {
  const int index = indexOf(axis);
  return tweenValue(
      runner, &target, target.lifeToken(), [&target, index] { return target.localScale()[index]; },
      [&target, index](float value) {
        // Read afresh as in moveAxisTo, so tweens on different axes do not overwrite each other.
        Vec3 scale = target.localScale();
        scale[index] = value;
        target.setLocalScale(scale);
      },
      end, duration);
}

Tween jumpTo(TweenRunner& runner, Transform& target, Vec3 end, float jumpPower, int jumps, float duration,
             TweenSpace space) {
  return startOn(runner, target, std::make_unique<JumpTrack>(target, space, end, jumpPower, jumps), duration);
}

Tween followPath(TweenRunner& runner, Transform& target, std::span<const Vec3> waypoints, float duration,
                 int resolution, TweenSpace space) {
  return startOn(runner, target, std::make_unique<PathTrack>(target, space, waypoints, resolution), duration);
}

}  // namespace engine
