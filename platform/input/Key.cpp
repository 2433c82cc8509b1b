/*
 * Looks up a key by comparing the name with each known spelling.
 */
#include "platform/input/Key.h"

namespace engine {

std::optional<Key> keyNamed(std::string_view name) {
  if (name == "Escape") return Key::Escape;
  if (name == "Space") return Key::Space;
  return std::nullopt;
}

}  // namespace engine
