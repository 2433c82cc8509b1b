/*
 * Resolves the text of a script against the scene and the bound classes, handing failures back as
 * messages. A path either walks fields from a singleton, where each FieldEntry reads a ScriptReach
 * whose bound class supplies the fields for the next step, or is looked up as an object in the
 * scene. Calls are checked by name and argument, then run through the operation's function
 * pointer. The list of active objects is read from the same field tables.
 */
#include "game/scripting/ScriptAccess.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "game/scripting/ScriptRegistry.h"
#include "platform/core/Scene.h"

namespace game {
namespace {

using script::operationNamed;
using script::singletonNamed;

// One step of a field path: "alphabetList" or "alphabetList[3]".
struct Step {
  std::string_view name;
  std::optional<std::size_t> index;
};

// "list[3]" gives the name "list" and index 3, and "list" gives no index; "[3]", "list[", "list[]"
// and "list[3]x" give nothing.
std::optional<Step> stepOf(std::string_view text) {
  const std::size_t open = text.find('[');
  Step step{text.substr(0, open), std::nullopt};
  if (step.name.empty()) return std::nullopt;
  if (open == std::string_view::npos) return step;
  if (text.back() != ']') return std::nullopt;
  // The closing bracket checked above guarantees at least two characters from `open` on, so the
  // subtraction cannot wrap below zero.
  const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // from_chars stops at the first character that is no digit, so "3x" is caught by `end`, while an
  // index too large for size_t is caught by `error`.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  step.index = index;
  return step;
}

ScriptTarget failure(std::string message) { return {nullptr, std::move(message)}; }

const std::vector<FieldEntry>& fieldsOf(const ScriptReach& at) {
  // Static because a reference to it is returned.
  static const std::vector<FieldEntry> none;
  return at.bound ? at.bound->binding.fields() : none;
}

// For "MachineList[1].Lock" on LevelManager, the first pass reads entry 1 and the second looks for
// "Lock" among that entry's own bound fields; `walked` keeps the path so far for the messages.
ScriptTarget resolveFields(const ScriptClass& singleton, std::string_view steps) {
  ScriptReach at = singleton.instance();
  std::string walked(singleton.binding.className());
  if (!at.object) return failure(walked + " has no instance in the scene");
  while (true) {
    const std::size_t dot = steps.find('.');
    const std::string_view text = steps.substr(0, dot);
    const auto step = stepOf(text);
    if (!step) return failure(fmt::format("{}: '{}' is not a field name or an entry such as name[0]", walked, text));
    const auto& fields = fieldsOf(at);
    const auto field = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.name == step->name; });
    if (field == fields.end()) return failure(fmt::format("{} has no object field '{}'", walked, step->name));
    const auto length = field->length(at.record);
    if (step->index && !length) return failure(fmt::format("{}.{} is not a list", walked, step->name));
    if (!step->index && length) {
      return failure(
          fmt::format("{}.{} is a list: name an entry, as {}.{}[0]", walked, step->name, walked, step->name));
    }
    // readOf indexes the vector unchecked, so this test keeps the read in bounds: with 3 entries,
    // 2 passes and 3 fails. A list behind a null shared pointer counts 0 entries and fails here as
    // well.
    if (step->index && *step->index >= *length) {
      return failure(fmt::format("{}.{} has {} entries, so no entry {}", walked, step->name, *length, *step->index));
    }
    // Extended before the read, so that "holds nothing" names the step that came up empty.
    fmt::format_to(std::back_inserter(walked), ".{}", text);
    at = field->read(at.record, step->index.value_or(0));
    if (!at.object && !at.record) return failure(walked + " holds nothing");
    if (dot == std::string_view::npos) break;
    // A trailing dot leaves empty text, which stepOf refuses on the next pass.
    steps.remove_prefix(dot + 1);
  }
  if (!at.object) return failure(walked + " is a record, not an object: name one of its fields");
  return {at.object, {}};
}

void collectActive(std::string_view className, std::vector<std::string>& names) {
  const ScriptClass* singleton = singletonNamed(className);
  const ScriptReach at = singleton ? singleton->instance() : ScriptReach{};
  if (!at.record) return;
  const auto active = [](const ScriptReach& reached) { return reached.object && reached.object->activeInHierarchy(); };
  for (const FieldEntry& field : fieldsOf(at)) {
    if (!field.holdsSceneObjects) continue;
    const auto length = field.length(at.record);
    if (!length) {
      if (active(field.read(at.record, 0))) names.push_back(fmt::format("{}.{}", className, field.name));
      continue;
    }
    for (std::size_t i = 0; i < *length; ++i) {
      if (active(field.read(at.record, i))) names.push_back(fmt::format("{}.{}[{}]", className, field.name, i));
    }
  }
}

}  // namespace

ScriptTarget resolveScriptPath(const engine::Scene& scene, std::string_view path) {
  if (path.empty()) return failure("an empty path names nothing");
  // The first separator decides: "Canvas/a.b" is an object path because its slash comes first. A
  // dotted path whose first part is no singleton is still looked up in the scene.
  const std::size_t split = path.find_first_of("./");
  const bool fieldPath = split != std::string_view::npos && path[split] == '.';
  if (fieldPath) {
    if (const ScriptClass* singleton = singletonNamed(path.substr(0, split))) {
      return resolveFields(*singleton, path.substr(split + 1));
    }
  }
  engine::SceneObject* object = scene.find(path);
  if (object && !object->destroyed()) return {object, {}};
  if (fieldPath) {
    return failure(fmt::format("no object at '{}', and '{}' is not a singleton", path, path.substr(0, split)));
  }
  return failure(fmt::format("no object at '{}'", path));
}

std::string checkScriptCall(std::string_view operation, std::optional<int> argument) {
  const std::size_t dot = operation.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == operation.size()) {
    return fmt::format("call: '{}' is not Class.Operation", operation);
  }
  const Operation* found = operationNamed(operation);
  if (!found) {
    const std::string_view className = operation.substr(0, dot);
    const auto& classes = script::boundClasses();
    // A class that binds fields but no operations is reported as unknown, since a script can call
    // nothing on it.
    const bool knownClass = std::any_of(classes.begin(), classes.end(), [&](const ScriptClass& bound) {
      return bound.binding.className() == className && !bound.binding.operations().empty();
    });
    if (!knownClass) return fmt::format("call: unknown class '{}'", className);
    return fmt::format("call: {} has no operation '{}'", className, operation.substr(dot + 1));
  }
  if (found->takesArgument && !argument) return fmt::format("call: {} needs a whole number", operation);
  if (!found->takesArgument && argument) return fmt::format("call: {} takes no argument", operation);
  return {};
}

std::string runScriptCall(std::string_view operation, std::optional<int> argument) {
  if (std::string problem = checkScriptCall(operation, argument); !problem.empty()) return problem;
  // The check has just found this name, so the lookup's result is not null; the 0 for a missing
  // argument goes to a method that takes none.
  if (operationNamed(operation)->run(argument.value_or(0))) return {};
  return fmt::format("call: {} has no instance in the scene", operation.substr(0, operation.find('.')));
}

std::vector<std::string> activeSingletonObjects() {
  std::vector<std::string> names;
  collectActive("GameManager", names);
  collectActive("StartingRoomManager", names);
  return names;
}

}  // namespace game
