/*
 * Finds boolean parameters by a linear search on name, and switches states while logging each
 * entry; the parameters never drive the state here.
 */
#include "platform/render/Animator.h"

#include <algorithm>

namespace engine {

void Animator::setBool(std::string_view name, bool value) {
  const auto found =
      std::find_if(bools_.begin(), bools_.end(), [name](const auto& entry) { return entry.first == name; });
  if (found != bools_.end()) {
    found->second = value;
  } else {
    bools_.emplace_back(name, value);
  }
}

bool Animator::getBool(std::string_view name) const {
  const auto found =
      std::find_if(bools_.begin(), bools_.end(), [name](const auto& entry) { return entry.first == name; });
  return found != bools_.end() && found->second;
}

void Animator::play(std::string_view state) {
  if (state == currentState_) return;
  currentState_.assign(state);
  // Dropping the oldest first holds the log at kKeptStates: the 65th entry pushes out the first.
  if (playedStates_.size() == kKeptStates) playedStates_.pop_front();
  playedStates_.emplace_back(state);
}

}  // namespace engine
