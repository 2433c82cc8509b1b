#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Keys the game asks about. Escape is the back key (the phone's back button maps to it).
enum class Key : std::uint8_t {
  Escape,
  Space,
  Count,  // not a key: the number of keys above
};

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

// The key a script or a backend names ("Escape", "Space"), matched exactly; empty when unknown.
std::optional<Key> keyNamed(std::string_view name);

}  // namespace engine
