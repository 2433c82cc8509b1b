#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

// What a scenario script may name and call in the running game. Nothing here throws: every
// failure comes back as a one-line message for the script's FILE:LINE report.
namespace game {

// The object a PATH names, or why it names nothing.
struct ScriptTarget {
  engine::SceneObject* object = nullptr;
  std::string error;
};

// PATH is an object path from the scene root ("Canvas/TopPanel") or a field reference through a
// singleton with the components' own field names, nested through lists and records:
// "LevelManager.MachineList[1]", "LevelManager.MachineList[1].Lock",
// "DesignManager.colorTile[0].alphabetList[3]". A field holding a transform or a component names
// its object.
ScriptTarget resolveScriptPath(const engine::Scene& scene, std::string_view path);

// Empty when `operation` ("Class.Operation") is one a script may call with `argument` (given or
// not, as the operation takes one); otherwise the reason. Needs no scene, so scripts are checked
// before they run.
std::string checkScriptCall(std::string_view operation, std::optional<int> argument);
// Calls a checked operation on its singleton, as the button bound to it would; empty on success,
// otherwise the reason (the singleton has no live instance).
std::string runScriptCall(std::string_view operation, std::optional<int> argument);

// The scene-object fields of GameManager and StartingRoomManager whose objects are active in the
// hierarchy, in declaration order: "GameManager.UpgradePanel", and list entries as
// "GameManager.keychainButtonList[2]".
std::vector<std::string> activeSingletonObjects();

}  // namespace game
