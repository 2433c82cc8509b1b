#pragma once

#include <string_view>
#include <vector>

#include "game/script/ScriptBinding.h"

namespace game {

// A class that scripts may reach, as its binding says. A singleton is where a field path starts
// ("GameManager.TopPanel") and whose operations a script calls; a record (a machine, a colour's
// tiles) is reached through a field that holds it.
struct ScriptClass {
  ScriptBinding binding;
  script::TypeKey type;
  // The singleton's live instance; null for a record.
  ScriptReach (*instance)();
};

namespace script {

// Every bound class, collected from the components' own bindings.
const std::vector<ScriptClass>& boundClasses();
const ScriptClass* singletonNamed(std::string_view name);
const Operation* operationNamed(std::string_view name);
// The operation whose method `run` runs; null when no bound operation does.
const Operation* operationRunning(bool (*run)(int argument));

}  // namespace script
}  // namespace game
