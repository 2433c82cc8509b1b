/*
 * Turns a button's click handler back into an operation name: the function pointer in its
 * ButtonCall is looked up among those the registry holds.
 */
#include "game/scripting/ButtonLookup.h"

#include "game/script/ButtonBinding.h"
#include "game/scripting/ScriptRegistry.h"

namespace game {

std::optional<ButtonOperation> buttonOperation(const engine::Button& button) {
  const auto* call = button.onClick().target<ButtonCall>();
  if (!call) return std::nullopt;
  const Operation* operation = script::operationRunning(call->run);
  if (!operation) return std::nullopt;
  return ButtonOperation{operation->name, call->argument};
}

}  // namespace game
