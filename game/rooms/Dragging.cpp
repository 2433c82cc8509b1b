/*
 * Turns a held pointer into a chain of iron dashes: a frame with the pointer down starts a tween
 * to a random spot, and the tween's end adds progress, moves the slider and updates the paper.
 * isTap is the latch between the two, cleared when a dash starts and set when it ends, so holding
 * the pointer never overlaps dashes. StartingRoomManager supplies the hint, slider, paper and
 * iron, and each is skipped when missing.
 */
#include "game/rooms/Dragging.h"

#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/rooms/StartingRoomManager.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Slider.h"

namespace game {
namespace {

constexpr float kProgressPerDash = 0.05f;
constexpr float kDashSeconds = 0.2f;
// The part of the paper the iron dashes over (world x and z).
constexpr float kPaperLeft = -15.0f;
constexpr float kPaperRight = -13.6f;
constexpr float kPaperNear = -3.5f;
constexpr float kPaperFar = -2.0f;

// The paper's atlas has three columns and two rows; the stages run along the upper row, then
// the lower one. The first stage that the progress reaches, from the top, is shown.
struct PaperStage {
  float from;
  engine::Vec2 offset;
};
constexpr PaperStage kPaperStages[] = {
    {0.8f, {0.67f, 0.0f}}, {0.7f, {0.3333f, 0.0f}}, {0.6f, {0.0f, 0.0f}},
    {0.5f, {0.67f, 0.5f}}, {0.4f, {0.33f, 0.5f}},   {0.3f, {0.0f, 0.5f}},
};

}  // namespace

void Dragging::onFrame() {
  if (input().pointerHeld() && isTap) TapToPlayAnimation();
}

void Dragging::TapToPlayAnimation() {
  if (SoundManager::Inst) SoundManager::Inst->TronSteam_Sound();
  isTap = false;
  auto& random = this->random();
  const float x = random.range(kPaperLeft, kPaperRight);
  const float z = random.range(kPaperNear, kPaperFar);
  const StartingRoomManager* room = StartingRoomManager::Inst.get();
  if (room && room->IronHint) {
    // Runs on every dash, so the hint's first child is hidden from the first one on.
    if (engine::Transform* first = room->IronHint->transform().child(0)) first->object().setActive(false);
  }
  // The height stays the iron's own; only x and z change, so it slides level over the paper.
  engine::moveTo(tweens(), transform(), {x, transform().position().y, z}, kDashSeconds).onComplete([this] {
    dashComplete();
  });
}

void Dragging::dashComplete() {
  Progress = Progress + kProgressPerDash;
  StartingRoomManager* room = StartingRoomManager::Inst.get();
  if (room && room->ProgressImg) room->ProgressImg->setValue(Progress);
  // Frees the next dash; if this one was the last, the latch is cleared again below and a pointer
  // still held starts nothing more.
  isTap = true;
  SetPaperMatirials(Progress);
  if (Progress < 1.0f) return;
  isTap = false;
  if (room && room->_Iron) room->_Iron->object().setActive(false);
  if (GameManager* game = GameManager::Inst.get()) game->PressedArt();
}

void Dragging::SetPaperMatirials(float val) {
  const StartingRoomManager* room = StartingRoomManager::Inst.get();
  const auto* renderer = room && room->_paper ? room->_paper->get<engine::MeshRenderer>() : nullptr;
  if (!renderer || !renderer->material()) return;
  // The thresholds fall from entry to entry, so the first match is the highest one reached: 0.65
  // fails 0.8 and 0.7 and takes the 0.6 entry, offset (0, 0). Sorting them the other way would
  // stop at 0.3 for every later stage.
  for (const PaperStage& stage : kPaperStages) {
    if (val >= stage.from) {
      renderer->material()->mainTextureOffset = stage.offset;
      return;
    }
  }
}

}  // namespace game
