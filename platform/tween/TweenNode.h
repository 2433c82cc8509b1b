#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Liveness.h"
#include "platform/timing/CompletionSignal.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopMode.h"
#include "platform/tween/TweenTrack.h"

namespace engine::detail {

// Names a record of the runner; the generation tells a reused record from the one a handle took.
struct TweenId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0 never names a record
};

struct SequenceMember {
  float start;  // seconds into the sequence
  TweenId id;
};

// The runner's record of a tween, a sequence or a callback placed in a sequence. A tween has a
// track and a target; a sequence plays its members; a callback is a zero-length member that only
// completes. Records are recycled once finished, keeping their buffers.
struct TweenNode {
  std::uint32_t slot = 0;  // its index in the runner, for life
  std::uint32_t generation = 1;
  bool finished = false;
  bool started = false;
  bool owned = false;  // taken over by a sequence, which advances it
  bool isSequence = false;
  const void* targetKey = nullptr;
  LifeToken alive{};
  std::unique_ptr<TweenTrack> track;
  EaseFunction ease = easeFunction(kDefaultEase);
  LoopMode loop = LoopMode::None;
  float delay = 0.0f;
  float duration = 0.0f;  // a sequence's: the end of its last-ending member or interval
  double time = 0.0;      // seconds advanced so far, delay included
  std::function<void()> onStart;
  std::function<void()> onComplete;
  std::shared_ptr<CompletionSignal> signal;  // made when first asked for
  std::vector<SequenceMember> members;       // sorted by start, ties in the order added

  bool targetGone() const { return track && !Liveness::alive(alive); }

  void recycle() {
    generation = generation + 1 == 0 ? 1 : generation + 1;
    finished = true;  // free records take part in nothing
    started = owned = isSequence = false;
    targetKey = nullptr;
    alive = {};
    track.reset();
    ease = easeFunction(kDefaultEase);
    loop = LoopMode::None;
    delay = duration = 0.0f;
    time = 0.0;
    onStart = nullptr;
    onComplete = nullptr;
    signal.reset();
    members.clear();
  }
};

}  // namespace engine::detail
