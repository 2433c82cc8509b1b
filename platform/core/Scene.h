#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Services.h"
#include "platform/core/Template.h"

namespace engine {

// Told when an object that holds contact volumes changes its world placement.
class PlacementListener {
 public:
  virtual ~PlacementListener() = default;
  virtual void objectMoved(SceneObject& object) = 0;
};

// The one scene: owns every object, runs the component phases in creation order, and carries out
// destroys and reloads at the end of the frame.
class Scene {
 public:
  using Builder = std::function<void(Scene&)>;

  // `services` is the registry its components ask; it outlives the scene.
  explicit Scene(Services& services);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Services& services() const { return *services_; }

  SceneObject& create(std::string name, Transform* parent = nullptr);
  // Builds a clone of `source` under `parent` (local values as the template sets them); the
  // creation steps of every component in it have run when this returns.
  SceneObject& instantiate(const Template& source, Transform* parent = nullptr);
  // Runs `build` as one creation batch: creation steps run after the whole tree is built.
  void build(const std::function<void()>& build);

  void destroy(SceneObject& object);
  void destroy(Component& component);

  // Builds the scene the first time; reloads rebuild it with the same builder.
  void load(Builder builder);
  void requestReload() { reloadRequested_ = true; }
  bool reloadRequested() const { return reloadRequested_; }
  std::uint64_t loadCount() const { return loadCount_; }

  const std::vector<Transform*>& roots() const { return roots_; }
  // A path of names from the scene root, separated by '/'; null when nothing matches.
  SceneObject* find(std::string_view path) const;
  // The first active object, in creation order among the roots' trees, that carries `tag`.
  SceneObject* findWithTag(std::string_view tag) const;
  std::size_t objectCount() const { return objects_.size(); }

  void setPlacementListener(PlacementListener* listener) { placementListener_ = listener; }

  // The frame phases, called by the engine in its fixed order.
  void runFirstFrames();
  void runFrame();
  void runPhysicsStep();
  void runLateFrame();
  void sendApplicationPause(bool paused);
  void finishFrame();

 private:
  friend class SceneObject;
  friend class Component;

 public:
  struct Entry {
    std::uint64_t order;
    Component* component;
  };

 private:
  class Batch;

  void componentAttached(Component& component);
  void runCreation(Component& component);
  void refreshEnabled(Component& component);
  void markDestroyed(SceneObject& object);
  void markDestroyed(Component& component);
  void joinPhases(Component& component);
  void leavePhases(Component& component);
  void rootAdded(Transform& root);
  void rootRemoved(Transform& root);
  void objectMoved(SceneObject& object);
  void freeObject(SceneObject& object);
  void processDestroys();
  void reload();
  template <typename Hook>
  void runPhase(std::vector<Entry>& list, Hook hook);

  Services* services_;
  std::vector<std::unique_ptr<SceneObject>> objects_;  // unordered; each object knows its slot
  std::vector<Transform*> roots_;
  std::uint64_t nextCreationOrder_ = 1;

  int batchDepth_ = 0;
  std::vector<Component*> awaitingCreation_;
  std::vector<Component*> firstFrameQueue_;
  std::vector<Component*> firstFrameScratch_;

  std::vector<Entry> frameList_;
  std::vector<Entry> physicsList_;
  std::vector<Entry> lateList_;
  std::vector<Entry> pauseList_;
  bool listsNeedCompaction_ = false;

  std::vector<SceneObject*> destroyedObjects_;
  std::vector<Component*> destroyedComponents_;
  std::vector<SceneObject*> freeScratch_;

  Builder builder_;
  bool reloadRequested_ = false;
  std::uint64_t loadCount_ = 0;
  PlacementListener* placementListener_ = nullptr;
};

}  // namespace engine
