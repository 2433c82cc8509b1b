/*
 * Keeps tweens, sequences and callbacks as records in reusable slots and moves them forward once
 * per frame. advance() steps each record in playing_, a sequence steps its members on its own
 * clock, and stepTo() takes a record through delay, start, value and completion. Finishing only
 * marks a record and queues its slot; sweep() recycles it after the pass, so steps may start or
 * stop tweens while records are in use. Handles name a record by slot and generation, which find()
 * checks.
 */
#include "platform/tween/TweenRunner.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace engine {
namespace {
// Frame times add up in floating point; 60 frames of 1/60 s must count as one second.
constexpr double kTimeSlack = 1e-6;

void run(std::function<void()>& step) {
  // Moved out first, so that a step that sets the record's steps again does not overwrite itself.
  if (auto taken = std::exchange(step, nullptr)) taken();
}
}  // namespace

using detail::TweenId;
using detail::TweenNode;

TweenRunner::TweenRunner() = default;
TweenRunner::~TweenRunner() = default;

Tween TweenRunner::start(const void* targetKey, LifeToken alive, std::unique_ptr<TweenTrack> track, float duration) {
  const TweenId id = acquire();
  TweenNode& node = *nodes_[id.slot];
  node.targetKey = targetKey;
  node.alive = alive;
  node.track = std::move(track);
  node.duration = std::max(duration, 0.0f);
  playing_.push_back(id.slot);
  return Tween(this, id);
}

Sequence TweenRunner::sequence() {
  const TweenId id = acquire();
  nodes_[id.slot]->isSequence = true;
  playing_.push_back(id.slot);
  return Sequence(this, id);
}

int TweenRunner::kill(const void* targetKey) {
  // Sequences and callbacks carry a null key, so a null let through would stop them too.
  if (targetKey == nullptr) return 0;
  int stopped = 0;
  for (const auto& node : nodes_) {
    if (node->finished || node->targetKey != targetKey) continue;
    // A new target can sit where a destroyed one was; that one's tweens are over already.
    if (!node->targetGone()) ++stopped;
    finish(*node);
  }
  return stopped;
}

int TweenRunner::kill(const Transform& target) { return kill(static_cast<const void*>(&target)); }

int TweenRunner::kill(const SceneObject& target) { return kill(target.transform()); }

void TweenRunner::advance(float frameTime) {
  // Tweens made by the steps run here join the end of the list and advance in this same pass.
  for (std::size_t i = 0; i < playing_.size(); ++i) {
    TweenNode& node = *nodes_[playing_[i]];
    if (node.finished || node.owned) continue;
    stepTo(node, node.time + static_cast<double>(frameTime));
  }
  sweep();
}

TweenNode* TweenRunner::find(TweenId id) const {
  if (id.generation == 0 || id.slot >= nodes_.size()) return nullptr;
  TweenNode* node = nodes_[id.slot].get();
  // A handle to slot 3, generation 1 finds nothing once that record is recycled to generation 2. A
  // finished record is still found until sweep().
  return node->generation == id.generation ? node : nullptr;
}

TweenId TweenRunner::acquire() {
  std::uint32_t slot = 0;
  if (freeSlots_.empty()) {
    slot = static_cast<std::uint32_t>(nodes_.size());
    nodes_.push_back(std::make_unique<TweenNode>());
    nodes_.back()->slot = slot;
  } else {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  }
  TweenNode& node = *nodes_[slot];
  node.finished = false;
  return {slot, node.generation};
}

// Records are never freed during the tween phase, only recycled at its end, so `node` stays valid
// through every step it runs.
void TweenRunner::stepTo(TweenNode& node, double time) {
  if (node.finished) return;
  node.time = time;
  if (node.targetGone()) return finish(node);
  if (time + kTimeSlack < static_cast<double>(node.delay)) return;
  if (!node.started) {
    node.started = true;
    // The start value is read before the start step runs, so a step that moves the target does not
    // shift where the tween begins.
    if (node.track) node.track->begin();
    run(node.onStart);
    // The start step may have stopped this tween or destroyed its target, so both are checked
    // again before a value is written.
    if (node.finished) return;
    if (node.targetGone()) return finish(node);
  }
  const double elapsed = time - static_cast<double>(node.delay);
  if (node.isSequence) {
    stepMembers(node, elapsed);
    if (node.finished) return;
  }
  if (node.track && node.loop != LoopMode::None && node.duration > 0.0f) {
    // With a duration of 2, elapsed 2.5 gives plays 1.25, whole 1 and progress 0.25. Under Yoyo
    // the odd play runs backwards, so progress becomes 0.75.
    const double plays = elapsed / static_cast<double>(node.duration);
    const double whole = std::floor(plays);
    float progress = static_cast<float>(plays - whole);
    if (node.loop == LoopMode::Yoyo && static_cast<long long>(whole) % 2 == 1) progress = 1.0f - progress;
    node.track->apply(progress, node.ease(progress));
    return;
  }
  // A duration of 0 counts as reached here, so the division below is not made with it. For a
  // sequence the duration is read after its members ran, so what their steps added counts.
  const bool reachedEnd = elapsed + kTimeSlack >= static_cast<double>(node.duration);
  if (node.track) {
    if (reachedEnd) {
      node.track->applyEnd();
    } else {
      const float progress = std::clamp(static_cast<float>(elapsed / static_cast<double>(node.duration)), 0.0f, 1.0f);
      node.track->apply(progress, node.ease(progress));
    }
  }
  if (reachedEnd) complete(node);
}

void TweenRunner::stepMembers(TweenNode& sequence, double time) {
  for (std::size_t i = 0; i < sequence.members.size(); ++i) {
    // Copied: a member's steps may add to this sequence and move its members.
    const detail::SequenceMember member = sequence.members[i];
    if (time + kTimeSlack < static_cast<double>(member.start)) break;
    // Members get time on their own clock: at 1.5 s into the sequence, one that starts at 1.0 is
    // stepped to 0.5.
    if (TweenNode* node = find(member.id)) stepTo(*node, time - static_cast<double>(member.start));
    if (sequence.finished) return;
  }
}

void TweenRunner::complete(TweenNode& node) {
  // Finished first, so a completion step that kills the same target neither counts nor ends this
  // tween again, and a tween it starts gets another slot.
  finish(node);
  run(node.onComplete);
}

void TweenRunner::finish(TweenNode& node) {
  // Queues a slot once only; queued twice, it would be freed twice and two later tweens would
  // share one record.
  if (node.finished) return;
  node.finished = true;
  if (node.signal) node.signal->done = true;
  finished_.push_back(node.slot);
  for (const detail::SequenceMember& member : node.members) {
    if (TweenNode* left = find(member.id)) finish(*left);
  }
}

void TweenRunner::kill(TweenNode& node, bool complete) {
  // Jumping to the end runs whatever is still due: start, end value and completion step. finish()
  // then only matters for what did not complete, such as a looping tween.
  if (complete) stepTo(node, static_cast<double>(node.delay) + static_cast<double>(node.duration));
  finish(node);
}

std::shared_ptr<const CompletionSignal> TweenRunner::completion(TweenNode* node) {
  static const auto kAlreadyDone = std::make_shared<const CompletionSignal>(CompletionSignal{true});
  if (node == nullptr) return kAlreadyDone;
  if (!node->signal) node->signal = std::make_shared<CompletionSignal>(CompletionSignal{node->finished});
  return node->signal;
}

void TweenRunner::addMember(TweenNode& sequence, float start, TweenId member) {
  const auto place = std::upper_bound(sequence.members.begin(), sequence.members.end(), start,
                                      [](float at, const detail::SequenceMember& m) { return at < m.start; });
  sequence.members.insert(place, {start, member});
}

void TweenRunner::insert(TweenId sequenceId, float atTime, const Tween& member) {
  // Another runner's id could match an unrelated record here, so it is replaced by one that find()
  // rejects.
  const TweenId tweenId = member.runner_ == this ? member.id_ : TweenId{};
  TweenNode* sequence = find(sequenceId);
  TweenNode* tween = find(tweenId);
  if (sequence == nullptr || tween == nullptr || sequence->finished) return;
  assert(!tween->owned && !tween->started && tween->time == 0.0 && !tween->finished &&
         "add a tween to a sequence in the frame that made it, before the tween phase, and to one sequence only");
  // Repeats the assert's conditions for builds where NDEBUG removes it.
  if (tween->owned || tween->started || tween->time > 0.0 || tween->finished) return;
  tween->owned = true;
  const float start = std::max(atTime, 0.0f);
  addMember(*sequence, start, tweenId);
  // A start of 1, a delay of 0.5 and a duration of 2 stretch the sequence to at least 3.5. The
  // delay is read now, so one set later does not extend it.
  sequence->duration = std::max(sequence->duration, start + tween->delay + tween->duration);
}

// The callback becomes a record with no track and no length, placed at the sequence's current end;
// it completes, and so runs, when the sequence gets there.
void TweenRunner::appendCallback(TweenId sequenceId, std::function<void()> callback) {
  TweenNode* sequence = find(sequenceId);
  if (sequence == nullptr || sequence->finished) return;
  const TweenId id = acquire();
  TweenNode& node = *nodes_[id.slot];
  node.owned = true;
  node.onComplete = std::move(callback);
  // `sequence` stays valid: records live behind pointers that growing the list does not move.
  addMember(*sequence, sequence->duration, id);
}

void TweenRunner::sweep() {
  // Slots leave playing_ before they can be reused; one left behind would step the next tween
  // there twice a frame.
  std::erase_if(playing_, [this](std::uint32_t slot) { return nodes_[slot]->finished || nodes_[slot]->owned; });
  for (const std::uint32_t slot : finished_) {
    nodes_[slot]->recycle();
    freeSlots_.push_back(slot);
  }
  finished_.clear();
}

}  // namespace engine
