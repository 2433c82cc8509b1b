#pragma once

#include <string_view>

// Animator states of a bead machine, spelled as its model names them.
namespace game::machine_states {

inline constexpr std::string_view MachineAnim = "MachineAnim";
inline constexpr std::string_view Idle = "Idle";

}  // namespace game::machine_states
