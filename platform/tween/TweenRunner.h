#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Liveness.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenNode.h"
#include "platform/tween/TweenTrack.h"

namespace engine {

class SceneObject;
class Transform;

// Runs every tween and sequence in the tween phase of the frame. A tween advances from the tween
// phase of the frame that made it (made during that phase, in the same pass); progress is elapsed
// time over duration clamped to [0, 1], so a zero-length tween completes in that phase and a long
// frame writes the end value once. Start and completion steps run in the tween phase and may make
// or stop tweens, their own target's included.
class TweenRunner {
 public:
  TweenRunner();
  ~TweenRunner();
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  // Starts a tween that drives `track` over `duration` seconds. `targetKey` names its target for
  // kill; the tween ends silently, with no further step, once `alive` is gone. The transform and
  // value tweens are built on this.
  Tween start(const void* targetKey, LifeToken alive, std::unique_ptr<TweenTrack> track, float duration);
  Sequence sequence();

  // Stops every tween keyed to the target, in sequences too, where it stands: no completion step,
  // the value stays. Returns how many stopped.
  int kill(const void* targetKey);
  // The tweens of a transform, which are those of its scene object.
  int kill(const Transform& target);
  int kill(const SceneObject& target);

  // The tween phase.
  void advance(float frameTime);

 private:
  friend class PlaybackHandle;
  friend class Tween;
  friend class Sequence;

  detail::TweenNode* find(detail::TweenId id) const;
  detail::TweenId acquire();
  void stepTo(detail::TweenNode& node, double time);
  void stepMembers(detail::TweenNode& sequence, double time);
  void complete(detail::TweenNode& node);
  // Ends it without its completion step; a sequence ends its members with it.
  void finish(detail::TweenNode& node);
  void kill(detail::TweenNode& node, bool complete);
  // The record's signal, made when first asked for; a record already recycled has finished.
  static std::shared_ptr<const CompletionSignal> completion(detail::TweenNode* node);
  void addMember(detail::TweenNode& sequence, float start, detail::TweenId member);
  void insert(detail::TweenId sequence, float atTime, const Tween& tween);
  void appendCallback(detail::TweenId sequence, std::function<void()> callback);
  void sweep();

  std::vector<std::unique_ptr<detail::TweenNode>> nodes_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<std::uint32_t> playing_;   // tweens and sequences that advance on their own, oldest first
  std::vector<std::uint32_t> finished_;  // recycled at the end of the tween phase
};

}  // namespace engine
