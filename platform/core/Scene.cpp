/*
 * Owns the objects of a scene and drives their components' hooks from creation to freeing. An
 * attached component goes through runCreation, waits in the first-frame queue once active, and
 * then joins a sorted list for each phase in its mask. Destruction has two stages: marking runs
 * onDisable, ends handles and blanks list entries at once, while onDestroy and freeing wait for
 * processDestroys, so pointers held by a running phase stay valid. finishFrame therefore has to
 * come after the frame's phases.
 */
#include "platform/core/Scene.h"

#include <algorithm>

namespace engine {

// Nested builds share one batch; creation steps run when the outermost one ends.
class Scene::Batch {
 public:
  explicit Batch(Scene& scene) : scene_(scene) { ++scene_.batchDepth_; }
  ~Batch() {
    if (--scene_.batchDepth_ > 0) return;
    // Depth is already 0 here, so a component attached by an onCreate hook is created at once, and
    // a batch opened by a hook fills a fresh list instead of changing the one being walked.
    std::vector<Component*> created;
    created.swap(scene_.awaitingCreation_);
    for (Component* component : created) scene_.runCreation(*component);
  }
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

 private:
  Scene& scene_;
};

Scene::Scene(Services& services) : services_(&services) {}

Scene::~Scene() {
  // Tear down without running hooks: the engine and its services are going away.
  for (auto& object : objects_) {
    // A marked component reports itself inactive, and destroy ignores it, while objects_ is being
    // cleared.
    for (auto& component : object->components_) component->destroyed_ = true;
  }
  objects_.clear();
}

SceneObject& Scene::create(std::string name, Transform* parent) {
  auto owned = std::make_unique<SceneObject>(*this, std::move(name), nextCreationOrder_++);
  SceneObject& object = *owned;
  // Mirrors the index in objects_, which lets freeObject remove the object without a search.
  object.slot_ = objects_.size();
  objects_.push_back(std::move(owned));
  if (parent) {
    parent->children_.push_back(&object.transform_);
    object.transform_.parent_ = parent;
    object.activeInHierarchy_ = parent->object().activeInHierarchy_;
  } else {
    rootAdded(object.transform_);
  }
  return object;
}

SceneObject& Scene::instantiate(const Template& source, Transform* parent) {
  // Ends as the function returns, after the build, so onCreate hooks see the whole tree. Inside an
  // outer batch they wait for that one.
  Batch batch(*this);
  SceneObject& root = create(source.name(), parent);
  source.build(root);
  return root;
}

void Scene::build(const std::function<void()>& build) {
  Batch batch(*this);
  build();
}

void Scene::componentAttached(Component& component) {
  if (batchDepth_ > 0) {
    awaitingCreation_.push_back(&component);
  } else {
    runCreation(component);
  }
}

void Scene::runCreation(Component& component) {
  if (component.destroyed_ || component.created_) return;
  component.created_ = true;
  component.onCreate();
  refreshEnabled(component);
}

// Turns changes of isActiveAndEnabled into hooks. Before runCreation nothing is reported, so
// onEnable cannot run ahead of onCreate.
void Scene::refreshEnabled(Component& component) {
  if (!component.created_) return;
  const bool now = component.isActiveAndEnabled();
  if (now == component.wasActiveAndEnabled_) return;
  // Stored before the hook runs, so an onEnable that disables its own component gets the matching
  // onDisable.
  component.wasActiveAndEnabled_ = now;
  if (now) {
    // Disabling and enabling again before the next frame finds firstFrameQueued_ still set, which
    // prevents a second entry.
    if (!component.firstFrameDone_ && !component.firstFrameQueued_) {
      component.firstFrameQueued_ = true;
      firstFrameQueue_.push_back(&component);
    }
    component.onEnable();
  } else {
    component.stopAllRoutines();
    component.onDisable();
  }
}

void Scene::runFirstFrames() {
  firstFrameScratch_.clear();
  // Components enabled by the hooks below land in the emptied queue and wait for the next frame.
  firstFrameScratch_.swap(firstFrameQueue_);
  for (Component* component : firstFrameScratch_) {
    if (component == nullptr || component->destroyed_) continue;
    component->firstFrameQueued_ = false;
    if (!component->isActiveAndEnabled()) continue;  // queued again when it next becomes enabled
    component->firstFrameDone_ = true;
    // No phase hook, pause included, can reach the component before this point. It joins once and
    // stays listed while disabled, when runPhase skips it.
    joinPhases(*component);
    if (component->phases_ & Phase::FirstFrame) component->onFirstFrame();
  }
}

namespace {

// Keeps the list sorted even when an old component is first enabled late: order 5 goes between 3
// and 8. A new highest order is simply appended.
void insertInOrder(std::vector<Scene::Entry>& list, Scene::Entry entry) {
  if (list.empty() || list.back().order < entry.order) {
    list.push_back(entry);
    return;
  }
  const auto at = std::upper_bound(list.begin(), list.end(), entry.order,
                                   [](std::uint64_t order, const Scene::Entry& e) { return order < e.order; });
  list.insert(at, entry);
}

// Blanks the entry instead of erasing it, because runPhase may be walking the list by index. The
// entry keeps its order, so binary searches still work. If the component is not in this list, the
// pointer differs and nothing changes.
void removeFrom(std::vector<Scene::Entry>& list, const Component& component) {
  const auto at = std::lower_bound(list.begin(), list.end(), component.order(),
                                   [](const Scene::Entry& e, std::uint64_t order) { return e.order < order; });
  if (at != list.end() && at->component == &component) at->component = nullptr;
}

}  // namespace

void Scene::joinPhases(Component& component) {
  const Entry entry{component.order_, &component};
  if (component.phases_ & Phase::Frame) insertInOrder(frameList_, entry);
  if (component.phases_ & Phase::PhysicsStep) insertInOrder(physicsList_, entry);
  if (component.phases_ & Phase::LateFrame) insertInOrder(lateList_, entry);
  if (component.phases_ & Phase::Pause) insertInOrder(pauseList_, entry);
}

void Scene::leavePhases(Component& component) {
  // Without a first frame the component never joined a list.
  if (!component.firstFrameDone_) return;
  removeFrom(frameList_, component);
  removeFrom(physicsList_, component);
  removeFrom(lateList_, component);
  removeFrom(pauseList_, component);
  listsNeedCompaction_ = true;
}

template <typename Hook>
void Scene::runPhase(std::vector<Entry>& list, Hook hook) {
  // Lists only grow in the first-frame phase, so indices stay valid while hooks run.
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i].component;
    // Tested at each turn, since an earlier hook in the same pass may have disabled or destroyed
    // this component.
    if (component && component->isActiveAndEnabled()) hook(*component);
  }
}

void Scene::runFrame() {
  runPhase(frameList_, [](Component& c) { c.onFrame(); });
}

void Scene::runPhysicsStep() {
  runPhase(physicsList_, [](Component& c) { c.onPhysicsStep(); });
}

void Scene::runLateFrame() {
  runPhase(lateList_, [](Component& c) { c.onLateFrame(); });
}

void Scene::sendApplicationPause(bool paused) {
  runPhase(pauseList_, [paused](Component& c) { c.onApplicationPause(paused); });
}

void Scene::destroy(SceneObject& object) {
  if (object.destroyed_) return;
  Transform& transform = object.transform_;
  if (transform.parent()) {
    transform.detachFromParent();
  } else {
    rootRemoved(transform);
  }
  markDestroyed(object);
  // The whole subtree is marked, but only its top is queued, as freeObject walks down from there.
  destroyedObjects_.push_back(&object);
}

void Scene::markDestroyed(SceneObject& object) {
  object.destroyed_ = true;
  // Handles to the object read as absent from here on, even inside the onDisable hooks run below.
  Liveness::release(object.token_);
  // An index stays valid if an onDisable hook adds a component, where an iterator might not.
  for (std::size_t i = 0; i < object.components_.size(); ++i) markDestroyed(*object.components_[i]);
  for (Transform* child : object.transform_.children_) markDestroyed(child->object());
}

void Scene::markDestroyed(Component& component) {
  if (component.destroyed_) return;
  if (component.wasActiveAndEnabled_) {
    component.wasActiveAndEnabled_ = false;
    component.stopAllRoutines();
    component.onDisable();
  }
  // During onDisable the component's own handles still resolved; now they end.
  component.destroyed_ = true;
  Liveness::release(component.token_);
  leavePhases(component);
  // The first-frame queue lives across frames, longer than a destroyed component's memory.
  if (component.firstFrameQueued_) {
    const auto queued = std::find(firstFrameQueue_.begin(), firstFrameQueue_.end(), &component);
    // It is not found when runFirstFrames has already swapped the queue out; the destroyed_ test
    // there skips it instead.
    if (queued != firstFrameQueue_.end()) *queued = nullptr;
    component.firstFrameQueued_ = false;
  }
}

void Scene::destroy(Component& component) {
  if (component.destroyed_) return;
  markDestroyed(component);
  destroyedComponents_.push_back(&component);
}

void Scene::processDestroys() {
  // Destroy steps may destroy more; keep going until nothing is left.
  while (!destroyedComponents_.empty() || !destroyedObjects_.empty()) {
    std::vector<Component*> components;
    // Swapped out so that a destroy made by an onDestroy hook goes to the emptied list and is
    // handled in the next round.
    components.swap(destroyedComponents_);
    for (Component* component : components) {
      SceneObject& owner = *component->object_;
      // A component that never had onCreate gets no onDestroy either.
      if (component->created_) component->onDestroy();
      if (owner.destroyed_) continue;  // freed with its object below
      auto& list = owner.components_;
      list.erase(std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; }));
    }
    std::vector<SceneObject*> objects;
    objects.swap(destroyedObjects_);
    for (SceneObject* object : objects) freeObject(*object);
  }
  // Erasing is left to this point, outside runPhase's walk by index; remove_if keeps the remaining
  // entries in order.
  if (listsNeedCompaction_) {
    const auto dead = [](const Entry& e) { return e.component == nullptr; };
    for (auto* list : {&frameList_, &physicsList_, &lateList_, &pauseList_}) {
      list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());
    }
    listsNeedCompaction_ = false;
  }
}

void Scene::freeObject(SceneObject& root) {
  // Destroy steps first, for the whole subtree, while every object of it still exists.
  freeScratch_.clear();
  freeScratch_.push_back(&root);
  // The vector doubles as a breadth-first queue, growing by each object's children as the loop
  // goes, so parents come before children.
  for (std::size_t i = 0; i < freeScratch_.size(); ++i) {
    SceneObject* object = freeScratch_[i];
    for (auto& component : object->components_) {
      if (component->created_) component->onDestroy();
    }
    for (Transform* child : object->transform_.children_) freeScratch_.push_back(&child->object());
  }
  std::vector<SceneObject*> subtree;
  subtree.swap(freeScratch_);
  for (SceneObject* object : subtree) {
    // The last object fills the gap: with five objects, freeing slot 1 moves the one from slot 4
    // there and updates its slot_. The order of objects_ therefore means nothing.
    const std::size_t slot = object->slot_;
    if (slot != objects_.size() - 1) {
      std::swap(objects_[slot], objects_.back());
      objects_[slot]->slot_ = slot;
    }
    objects_.pop_back();
  }
  subtree.clear();
  // Hands the emptied vector back so its capacity serves the next call.
  freeScratch_.swap(subtree);
}

void Scene::finishFrame() {
  processDestroys();
  if (reloadRequested_) reload();
}

void Scene::load(Builder builder) {
  builder_ = std::move(builder);
  reload();
}

void Scene::reload() {
  // Cleared first, so a request made during this reload survives until the next finishFrame.
  reloadRequested_ = false;
  // A copy, because destroy removes entries from roots_ during the loop.
  const std::vector<Transform*> roots = roots_;
  for (Transform* root : roots) {
    // Only roots are asked; a child goes with its root whatever its own setting.
    if (!root->object().keptAcrossReloads()) destroy(root->object());
  }
  processDestroys();
  ++loadCount_;
  if (builder_) {
    Batch batch(*this);
    builder_(*this);
  }
}

void Scene::rootAdded(Transform& root) { roots_.push_back(&root); }

void Scene::rootRemoved(Transform& root) {
  const auto at = std::find(roots_.begin(), roots_.end(), &root);
  if (at != roots_.end()) roots_.erase(at);
}

void Scene::objectMoved(SceneObject& object) {
  if (placementListener_) placementListener_->objectMoved(object);
}

// For "A/B/C", each root named A is asked for "B/C", and a root without that path passes the
// search on to the next of the same name. Roots match even when inactive, unlike in findWithTag.
SceneObject* Scene::find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (Transform* root : roots_) {
    if (root->object().name() != first) continue;
    if (slash == std::string_view::npos) return &root->object();
    if (Transform* found = root->find(path.substr(slash + 1))) return &found->object();
  }
  return nullptr;
}

namespace {
// Depth first, a parent before its children; an inactive object hides its whole subtree from the
// search.
SceneObject* findTagged(Transform& at, std::string_view tag) {
  SceneObject& object = at.object();
  if (!object.activeInHierarchy()) return nullptr;
  if (object.tag() == tag) return &object;
  for (Transform* child : at.children()) {
    if (SceneObject* found = findTagged(*child, tag)) return found;
  }
  return nullptr;
}
}  // namespace

SceneObject* Scene::findWithTag(std::string_view tag) const {
  for (Transform* root : roots_) {
    if (SceneObject* found = findTagged(*root, tag)) return found;
  }
  return nullptr;
}

}  // namespace engine
