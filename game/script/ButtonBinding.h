#pragma once

#include <optional>

#include "game/script/ScriptBinding.h"
#include "platform/ui/Button.h"

// Buttons run the operations that scripts call, so a button and `call` cannot do different things,
// and a test can tell that every button runs an operation a script reaches.
namespace game {

// A button's handler: the method of one operation, and the argument it passes (a keychain's index).
struct ButtonCall {
  bool (*run)(int argument);
  std::optional<int> argument;

  void operator()() const { run(argument.value_or(0)); }
};

// Binds `button` to `Method` on its class's singleton (nothing happens while there is none). The
// method's class binds it as an operation, which the script tests hold it to.
template <auto Method>
engine::Button& bindButton(engine::Button& button) {
  button.setOnClick(ButtonCall{&script::runOn<Method>, std::nullopt});
  return button;
}
template <auto Method>
engine::Button& bindButton(engine::Button& button, int argument) {
  button.setOnClick(ButtonCall{&script::runOn<Method>, argument});
  return button;
}

}  // namespace game
