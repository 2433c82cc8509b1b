/*
 * Checks the animator as a record of what the game asked for: named bool parameters, the current
 * state, and a bounded history of the states entered. play() changes the state and the history
 * together, and only when the name differs from the current state.
 */
#include "platform/render/Animator.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "platform/engine/Engine.h"

namespace engine {
namespace {

TEST(AnimatorTest, BoolParametersAreFalseUntilSetAndIndependent) {
  Engine engine;
  auto& animator = engine.scene().create("Player").add<Animator>();

  EXPECT_FALSE(animator.getBool("IsRunning"));
  animator.setBool("IsRunning", true);
  animator.setBool("IsDancing", true);
  animator.setBool("IsRunning", false);

  EXPECT_FALSE(animator.getBool("IsRunning"));
  EXPECT_TRUE(animator.getBool("IsDancing"));
  // Names are matched by exact case.
  EXPECT_FALSE(animator.getBool("isdancing"));
}

TEST(AnimatorTest, PlayRecordsEachStateEnteredAndIgnoresTheCurrentOne) {
  Engine engine;
  auto& animator = engine.scene().create("Machine").add<Animator>("Idle");
  EXPECT_EQ(animator.currentState(), "Idle");

  // Starts in "Idle", so the first call changes nothing, and neither does the repeated
  // "MachineAnim". Three of the five calls are real changes; the starting state itself is not in
  // the history.
  for (const char* state : {"Idle", "MachineAnim", "MachineAnim", "Idle", "MachineAnim"}) animator.play(state);

  EXPECT_EQ(animator.currentState(), "MachineAnim");
  EXPECT_EQ(animator.playedStates(), (std::deque<std::string>{"MachineAnim", "Idle", "MachineAnim"}));
}

TEST(AnimatorTest, PlayedStatesKeepOnlyTheMostRecent) {
  Engine engine;
  auto& animator = engine.scene().create("Customer").add<Animator>();
  // Five more than are kept, so State0 to State4 fall out and State5 becomes the oldest.
  const std::size_t plays = Animator::kKeptStates + 5;

  for (std::size_t i = 0; i < plays; ++i) animator.play("State" + std::to_string(i));

  ASSERT_EQ(animator.playedStates().size(), Animator::kKeptStates);
  EXPECT_EQ(animator.playedStates().front(), "State5");
  EXPECT_EQ(animator.playedStates().back(), "State" + std::to_string(plays - 1));
}

}  // namespace
}  // namespace engine
