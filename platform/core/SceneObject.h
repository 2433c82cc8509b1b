#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Liveness.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {

class Scene;

// A node of the scene: name, tag, layer, active flag, transform and components.
// Built only through Scene::create or Scene::instantiate.
class SceneObject {
 public:
  SceneObject(Scene& scene, std::string name, std::uint64_t creationOrder);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  Scene& scene() const { return *scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  LifeToken lifeToken() const { return token_; }
  bool destroyed() const { return destroyed_; }
  std::uint64_t creationOrder() const { return creationOrder_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer & 31; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // Keeps the object (moved to the root if it has a parent) through scene reloads.
  void keepAcrossReloads();
  bool keptAcrossReloads() const { return keptAcrossReloads_; }

  template <typename T, typename... Args>
  T& add(Args&&... args);
  template <typename T>
  T* get() const;
  template <typename T>
  T* getInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> getAll() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Called by Transform; keep the scene's bookkeeping in step with the hierarchy.
  void onWorldPlacementChanged();
  void beforeParentChange();
  void afterParentChange();

 private:
  friend class Scene;
  Component& attach(std::unique_ptr<Component> component, std::uint16_t phases);
  void refreshActiveInHierarchy();
  bool parentActiveInHierarchy() const;

  Scene* scene_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string name_;
  std::string tag_ = "Untagged";
  LifeToken token_;
  std::uint64_t creationOrder_;
  std::size_t slot_ = 0;  // index in the scene's object list
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool keptAcrossReloads_ = false;
  bool destroyed_ = false;

 public:
  // Bookkeeping for engine subsystems that track objects with contact volumes.
  std::uint16_t colliderCount = 0;
};

namespace detail {
// A hook counts as used when the class (or a base between it and Component) overrides it, so the
// scene calls each phase only on the components that have something to do in it.
template <typename T>
constexpr std::uint16_t usedPhases() {
  std::uint16_t phases = 0;
  if constexpr (!std::is_same_v<decltype(&T::onFirstFrame), void (Component::*)()>) phases |= Phase::FirstFrame;
  if constexpr (!std::is_same_v<decltype(&T::onFrame), void (Component::*)()>) phases |= Phase::Frame;
  if constexpr (!std::is_same_v<decltype(&T::onPhysicsStep), void (Component::*)()>) phases |= Phase::PhysicsStep;
  if constexpr (!std::is_same_v<decltype(&T::onLateFrame), void (Component::*)()>) phases |= Phase::LateFrame;
  if constexpr (!std::is_same_v<decltype(&T::onApplicationPause), void (Component::*)(bool)>) {
    phases |= Phase::Pause;
  }
  return phases;
}
}  // namespace detail

template <typename T, typename... Args>
T& SceneObject::add(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "add<T> takes a Component subclass");
  return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...), detail::usedPhases<T>()));
}

template <typename T>
T* SceneObject::get() const {
  for (const auto& component : components_) {
    if (component->destroyed()) continue;
    if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
  }
  return nullptr;
}

template <typename T>
T* SceneObject::getInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* own = get<T>()) return own;
  for (const Transform* child : transform_.children()) {
    if (T* found = child->object().getInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::getAll() const {
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (component->destroyed()) continue;
    if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
  }
  return found;
}

}  // namespace engine
