/*
 * Holds the table of classes scripts can reach, built on the first call to boundClasses and
 * constant from then on, so the pointers that the lookups return stay valid. An entry is made by
 * running the class's own bindScript on a fresh ScriptBinding and pairing the result with its type
 * key and, for a singleton, a function that fetches the instance. Lookups scan the table in order
 * and return null when nothing matches.
 */
#include "game/scripting/ScriptRegistry.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/SettingsCard.h"
#include "game/level/DesignManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/level/PlayerController.h"
#include "game/level/TotalColor.h"
#include "game/movement/Camera_Follow.h"
#include "game/movement/PlayerJoystickControll.h"
#include "game/rooms/PictureOrderButton.h"
#include "game/rooms/StartingRoomManager.h"
#include "game/rooms/SymbolsSuggestion.h"
#include "game/ui/NoticeLine.h"
#include "game/ui/ScreenCover.h"

namespace game::script {
namespace {

// Asks for the instance at each call, so the table can be built before a singleton exists and
// holds no pointer to one.
template <typename Class>
ScriptReach reachSingleton() {
  return reachComponent(instanceOf<Class>());
}

template <typename Class>
ScriptClass bound(std::string name, ScriptReach (*instance)()) {
  ScriptBinding binding(std::move(name));
  // The null pointer carries only a type: it selects the bindScript overload for Class.
  bindScript(binding, static_cast<const Class*>(nullptr));
  return {std::move(binding), typeKey<Class>(), instance};
}

template <typename Class>
ScriptClass singleton(std::string name) {
  return bound<Class>(std::move(name), &reachSingleton<Class>);
}

template <typename Class>
ScriptClass record(std::string name) {
  return bound<Class>(std::move(name), nullptr);
}

}  // namespace

const std::vector<ScriptClass>& boundClasses() {
  static const std::vector<ScriptClass> classes = [] {
    std::vector<ScriptClass> made;
    made.push_back(singleton<GameManager>("GameManager"));
    made.push_back(singleton<LevelManager>("LevelManager"));
    made.push_back(singleton<DesignManager>("DesignManager"));
    made.push_back(singleton<PlayerController>("PlayerController"));
    made.push_back(singleton<StartingRoomManager>("StartingRoomManager"));
    made.push_back(singleton<PlayerJoystickControll>("PlayerJoystickControll"));
    made.push_back(singleton<Camera_Follow>("Camera_Follow"));
    made.push_back(singleton<SoundManager>("SoundManager"));
    made.push_back(singleton<SettingsCard>("SettingsCard"));
    made.push_back(singleton<ScreenCover>("ScreenCover"));
    made.push_back(singleton<SymbolsSuggestion>("SymbolsSuggestion"));
    made.push_back(singleton<PictureOrderButton>("PictureOrderButton"));
    made.push_back(singleton<NoticeLine>("NoticeLine"));
    // A record needs its line here too: without it boundClass returns null and a path cannot step
    // into its fields.
    made.push_back(record<MachineController>("MachineController"));
    made.push_back(record<TotalColor>("TotalColor"));
    return made;
  }();
  return classes;
}

const ScriptClass* boundClass(TypeKey key) {
  const auto& classes = boundClasses();
  const auto found = std::find_if(classes.begin(), classes.end(), [&](const auto& c) { return c.type == key; });
  return found == classes.end() ? nullptr : &*found;
}

const ScriptClass* singletonNamed(std::string_view name) {
  const auto& classes = boundClasses();
  // The test on `instance` leaves records out, so a field path cannot start at "TotalColor".
  const auto found = std::find_if(classes.begin(), classes.end(),
                                  [&](const auto& c) { return c.instance && c.binding.className() == name; });
  return found == classes.end() ? nullptr : &*found;
}

namespace {

template <typename Matches>
const Operation* findOperation(Matches matches) {
  for (const ScriptClass& bound : boundClasses()) {
    const auto& operations = bound.binding.operations();
    const auto found = std::find_if(operations.begin(), operations.end(), matches);
    if (found != operations.end()) return &*found;
  }
  return nullptr;
}

}  // namespace

const Operation* operationNamed(std::string_view name) {
  return findOperation([&](const Operation& o) { return o.name == name; });
}

// A method bound under two names shares one runOn function, so the name bound first is returned.
const Operation* operationRunning(bool (*run)(int argument)) {
  return findOperation([&](const Operation& o) { return o.run == run; });
}

}  // namespace game::script
