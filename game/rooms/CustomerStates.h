#pragma once

#include <string_view>

// Animator states of the customer templates, spelled as the models name them.
namespace game::customer_states {

inline constexpr std::string_view GirlWalk = "GirlWalk";
inline constexpr std::string_view BoyWalk = "BoyWalk";
inline constexpr std::string_view Idle = "Idle";

}  // namespace game::customer_states
