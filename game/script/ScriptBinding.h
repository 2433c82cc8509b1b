#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/SceneObject.h"

// How a component says what scripts may reach of it: each one binds its own fields and operations
// beside its class, in a `bindScript(ScriptBinding&, const Class*)` that its header declares and
// its .cpp defines, and the script registry collects the bindings.
namespace game {

class ScriptBinding;
struct ScriptClass;

// Where a path has got to: an object, a record whose fields the next step can name, or both (a
// component that has fields of its own, such as a machine). All empty: the field held nothing.
struct ScriptReach {
  engine::SceneObject* object = nullptr;
  const void* record = nullptr;
  // The bound class of the record; null when it has no fields to step into.
  const ScriptClass* bound = nullptr;
};

// One field a path step can name. `length` is the number of entries of a list field and nullopt
// for a single value; `read` takes the entry (ignored for a single value).
struct FieldEntry {
  std::string name;
  std::optional<std::size_t> (*length)(const void* owner);
  ScriptReach (*read)(const void* owner, std::size_t entry);
  bool holdsSceneObjects;
};

// One operation a script calls and a button runs. False from `run`: the singleton has no live
// instance.
struct Operation {
  std::string name;  // "Class.Operation"
  bool takesArgument;
  bool (*run)(int argument);
};

namespace script {

// One address per type, the key the registry knows a bound class by.
template <typename Type>
inline constexpr char kTypeTag = 0;
using TypeKey = const void*;
template <typename Type>
constexpr TypeKey typeKey() {
  return &kTypeTag<Type>;
}

// The bound class of the type of `key`; null for a type that binds nothing (a transform, a text).
const ScriptClass* boundClass(TypeKey key);

// The singletons go by three names.
template <typename Singleton>
Singleton* instanceOf() {
  if constexpr (requires { Singleton::Inst; }) {
    return Singleton::Inst.get();
  } else if constexpr (requires { Singleton::me; }) {
    return Singleton::me.get();
  } else {
    return Singleton::instance.get();
  }
}

template <typename Type>
ScriptReach reachComponent(Type* component) {
  if (!component) return {};
  return {&component->object(), component, boundClass(typeKey<Type>())};
}

inline ScriptReach reach(const engine::Ref<engine::SceneObject>& object) { return {object.get(), nullptr, nullptr}; }

inline ScriptReach reach(const engine::Ref<engine::Transform>& transform) {
  return {transform ? &transform->object() : nullptr, nullptr, nullptr};
}

template <typename Type>
ScriptReach reach(const engine::Ref<Type>& component) {
  return reachComponent(component.get());
}

template <typename Record>
concept BindsItsFields = requires(ScriptBinding& binding, const Record* record) {
  bindScript(binding, record);
};

// A record held by value, such as a colour's tiles: only one that binds its own fields.
template <BindsItsFields Record>
ScriptReach reach(const Record& record) {
  return {nullptr, &record, boundClass(typeKey<Record>())};
}

template <typename Member>
struct MemberOf;
template <typename Owner, typename Value>
struct MemberOf<Value Owner::*> {
  using OwnerType = Owner;
};

template <typename Value>
struct IsList : std::false_type {};
template <typename Entry>
struct IsList<std::vector<Entry>> : std::true_type {};

// A field's value, through the shared pointer that some lists sit behind.
template <typename Value>
const Value* held(const Value& value) {
  return &value;
}
template <typename Value>
const Value* held(const std::shared_ptr<Value>& value) {
  return value.get();
}

template <auto Member>
const auto* heldBy(const void* owner) {
  using Owner = typename MemberOf<decltype(Member)>::OwnerType;
  return held(static_cast<const Owner*>(owner)->*Member);
}

template <auto Member>
using HeldType = std::remove_cvref_t<decltype(*heldBy<Member>(nullptr))>;

template <auto Member>
std::optional<std::size_t> lengthOf(const void* owner) {
  if constexpr (IsList<HeldType<Member>>::value) {
    const auto* list = heldBy<Member>(owner);
    return list ? list->size() : 0;
  } else {
    return std::nullopt;
  }
}

template <auto Member>
ScriptReach readOf(const void* owner, std::size_t entry) {
  const auto* value = heldBy<Member>(owner);
  if (!value) return {};
  if constexpr (IsList<HeldType<Member>>::value) {
    return reach((*value)[entry]);
  } else {
    return reach(*value);
  }
}

template <typename Value>
constexpr bool kHoldsSceneObjects = std::is_same_v<Value, engine::Ref<engine::SceneObject>> ||
                                    std::is_same_v<Value, std::vector<engine::Ref<engine::SceneObject>>>;

template <typename Method>
struct MethodOf;
template <typename Class>
struct MethodOf<void (Class::*)()> {
  using ClassType = Class;
  static constexpr bool kTakesArgument = false;
};
template <typename Class>
struct MethodOf<void (Class::*)(int)> {
  using ClassType = Class;
  static constexpr bool kTakesArgument = true;
};

// Runs `Method` on its class's singleton; false when there is none. One function per method, so
// that what a button runs can be matched with the operation that runs it.
template <auto Method>
bool runOn(int argument) {
  using Traits = MethodOf<decltype(Method)>;
  auto* instance = instanceOf<typename Traits::ClassType>();
  if (!instance) return false;
  if constexpr (Traits::kTakesArgument) {
    (instance->*Method)(argument);
  } else {
    (instance->*Method)();
  }
  return true;
}

}  // namespace script

// What scripts may reach of one class: the fields that hold objects, transforms, components or
// records, in declaration order (values such as counters and sprites name no object and are left
// out), and the public operations that buttons are bound to or that a scenario calls directly.
class ScriptBinding {
 public:
  explicit ScriptBinding(std::string className) : className_(std::move(className)) {}

  template <auto Member>
  ScriptBinding& field(std::string name) {
    using Held = script::HeldType<Member>;
    fields_.push_back(
        {std::move(name), &script::lengthOf<Member>, &script::readOf<Member>, script::kHoldsSceneObjects<Held>});
    return *this;
  }

  template <auto Method>
  ScriptBinding& operation(std::string_view name) {
    operations_.push_back({className_ + "." + std::string(name), script::MethodOf<decltype(Method)>::kTakesArgument,
                           &script::runOn<Method>});
    return *this;
  }

  const std::string& className() const { return className_; }
  const std::vector<FieldEntry>& fields() const { return fields_; }
  const std::vector<Operation>& operations() const { return operations_; }

 private:
  std::string className_;
  std::vector<FieldEntry> fields_;
  std::vector<Operation> operations_;
};

}  // namespace game
