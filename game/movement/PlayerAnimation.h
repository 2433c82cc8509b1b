#pragma once

#include <string_view>

// Animator parameters and states of the player character, spelled as its model names them.
namespace game::player_animation {

inline constexpr std::string_view IsDancing = "IsDancing";
inline constexpr std::string_view IsRunning = "IsRunning";
inline constexpr std::string_view Run = "Run";
inline constexpr std::string_view Idle = "Idle";

}  // namespace game::player_animation
