#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

// Plays the animation states of a model by name and holds the boolean parameters its transitions
// read. The headless engine has no clips, so a state is its name; the states entered are kept for
// tests and scenarios. Asking for the state that is already playing changes nothing.
class Animator : public Component {
 public:
  // The most recent states entered that are kept.
  static constexpr std::size_t kKeptStates = 64;

  explicit Animator(std::string initialState = {}) : currentState_(std::move(initialState)) {}

  void setBool(std::string_view name, bool value);
  // False for a parameter never set.
  bool getBool(std::string_view name) const;

  void play(std::string_view state);
  const std::string& currentState() const { return currentState_; }
  // States entered by play(), oldest first, at most kKeptStates.
  const std::deque<std::string>& playedStates() const { return playedStates_; }

 private:
  // A model has a handful of parameters, so a list beats a map.
  std::vector<std::pair<std::string, bool>> bools_;
  std::string currentState_;
  std::deque<std::string> playedStates_;
};

}  // namespace engine
