#include "game/rooms/CustomerControllar.h"

#include <glm/geometric.hpp>

#include "game/rooms/CustomerStates.h"
#include "game/rooms/StartingRoomManager.h"
#include "game/text/TranslatedText.h"
#include "game/ui/Motion.h"
#include "platform/core/FrameClock.h"
#include "platform/core/Random.h"
#include "platform/render/Animator.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

// Walking speed, units per second.
constexpr float kWalkSpeed = 2.0f;
// The walk ends this close to the move point.
constexpr float kArriveDistance = 0.2f;
// Closer than this the point gives no direction to walk in.
constexpr float kSamePlace = 0.00001f;
// Facing the player.
constexpr engine::Vec3 kFacePlayer{0.0f, 180.0f, 0.0f};
constexpr float kTurnSeconds = 0.7f;
constexpr float kGrowSeconds = 1.0f;
// Time to read the request before the OK button comes in.
constexpr float kReadSeconds = 1.0f;

}  // namespace

void CustomerControllar::onFirstFrame() {
  _customer = object().get<engine::Animator>();
  startRoutine(CharacterAnimation());
}

engine::Transform* CustomerControllar::movePoint() const {
  if (!characterMoveList || currentPoint < 0 || currentPoint >= static_cast<int>(characterMoveList->size())) {
    return nullptr;
  }
  return (*characterMoveList)[static_cast<std::size_t>(currentPoint)].get();
}

engine::Routine CustomerControllar::CharacterAnimation() {
  // Resumes in a later frame, once the room manager has said which walk to play.
  co_await engine::waitSeconds(0.0f);
  if (engine::Animator* animator = _customer.get()) {
    animator->play(isGirl ? customer_states::GirlWalk : customer_states::BoyWalk);
  }
  currentPoint = 0;
  IsCome = true;
  direction = engine::Vec3{0.0f};
  if (const engine::Transform* point = movePoint()) {
    const engine::Vec3 toPoint = point->position() - transform().position();
    const float distance = glm::length(toPoint);
    if (distance > kSamePlace) direction = toPoint / distance;
  }
}

void CustomerControllar::onFrame() {
  if (!IsCome) return;
  const engine::Transform* point = movePoint();
  if (!point) return;
  engine::Transform& self = transform();
  const engine::Vec3 target = point->position();
  if (glm::distance(self.position(), target) <= kArriveDistance) {
    arrive();
    return;
  }
  const engine::Vec3 step = direction * kWalkSpeed * clock().deltaTime;
  // A long frame could carry the customer past the point without ever coming within reach of it.
  const float stepLength = glm::length(step);
  if (stepLength > 0.0f && glm::dot(target - self.position(), direction) <= stepLength) {
    self.setPosition(target);
    arrive();
    return;
  }
  self.lookAt(target, engine::kUp);
  self.setPosition(self.position() + step);
}

void CustomerControllar::arrive() {
  IsCome = false;
  engine::rotateTo(tweens(), transform(), kFacePlayer, kTurnSeconds)
      .onComplete([self = engine::Ref<CustomerControllar>(this)] {
        CustomerControllar* customer = self.get();
        if (!customer) return;
        if (engine::Animator* animator = customer->_customer.get()) animator->play(customer_states::Idle);
        customer->AssignTask();
      });
}

void CustomerControllar::AssignTask() {
  StartingRoomManager* room = StartingRoomManager::Inst.get();
  if (!room) return;
  if (engine::SceneObject* box = room->msgboxPanel.get()) {
    motion::popTo(*this, box->transform(), 1.0f, kGrowSeconds, engine::Ease::OutBounce);
  }
  engine::Text* text = room->MsgText.get();
  if (text && !room->MsgTextList.empty()) {
    const int pick = random().below(static_cast<int>(room->MsgTextList.size()));
    say(*text, room->MsgTextList[static_cast<std::size_t>(pick)]);
  }
  startRoutine(WaitForreadMsgAndOnOkButton());
}

engine::Routine CustomerControllar::WaitForreadMsgAndOnOkButton() {
  co_await engine::waitSeconds(kReadSeconds);
  StartingRoomManager* room = StartingRoomManager::Inst.get();
  if (!room) co_return;
  if (engine::Transform* ok = room->OkButtonAssignTask.get()) {
    motion::popTo(*this, *ok, 1.0f, kGrowSeconds, engine::Ease::OutBounce);
  }
}

}  // namespace game
