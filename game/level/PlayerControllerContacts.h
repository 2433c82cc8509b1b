#pragma once

#include <string_view>

// Names by which the character and the trigger objects it meets are told apart in contacts.
namespace game::contact_names {

// The character's own object; machines and the upgrade zone look for it.
inline constexpr std::string_view Player = "Player";
// Contained in the name of every dustbin trigger.
inline constexpr std::string_view Dustbin = "Dustbin";
inline constexpr std::string_view Door = "Door";
inline constexpr std::string_view LevelTrigger = "LevelTrigger";
// The dustbin's label child, which grows while the character stands in the dustbin.
inline constexpr std::string_view DustbinLabel = "Canvas";

}  // namespace game::contact_names
