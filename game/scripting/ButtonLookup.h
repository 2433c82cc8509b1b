#pragma once

#include <optional>
#include <string>

#include "platform/ui/Button.h"

namespace game {

// The operation `button` runs ("Class.Operation") with its argument; nullopt when its handler is
// not bound through bindButton, or runs a method that no class binds as an operation.
struct ButtonOperation {
  std::string name;
  std::optional<int> argument;
};
std::optional<ButtonOperation> buttonOperation(const engine::Button& button);

}  // namespace game
