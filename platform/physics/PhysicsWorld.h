#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/physics/BroadphaseGrid.h"
#include "platform/physics/ContactTable.h"
#include "platform/physics/Shapes.h"

namespace engine {

class Collider;

// The engine's collision world: every active and enabled collider, a broadphase grid over their
// world bounds, and the contacts that involve a trigger.
//
// The trigger pass runs after each physics step. It re-tests only the pairs of colliders that
// moved, were enabled or changed shape since the last pass (the scene tells the world when an
// object with colliders moves), so its cost follows what moved and what lies near it, not the
// number of colliders. It first settles every begin and end of the pass, then reports them in
// the registration order of the collider that moved, then of the other; before each call it
// checks that both colliders are still registered, so a contact dropped by an earlier callback
// reports nothing more. What callbacks change is seen in the next pass. Disabling or destroying a
// collider, or deactivating its object, drops its contacts without an end report.
class PhysicsWorld : public PlacementListener {
 public:
  PhysicsWorld() = default;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void objectMoved(SceneObject& object) override;
  void runTriggerPass();

  // Replaces the contents of `out` with the enabled colliders (triggers included) on a layer of
  // `layerMask` (bit 1 << layer) that overlap the sphere, in registration order; returns how many.
  int overlapSphere(Vec3 center, float radius, std::uint32_t layerMask, std::vector<Collider*>& out);
  // Replaces the contents of `out` with the world shapes of the enabled solid colliders whose
  // bounds meet `area`, leaving out those on `ignored` and on the objects below it.
  void solidShapesNear(const Aabb& area, const Transform& ignored, std::vector<Shape>& out);

  std::size_t contactCount() const { return contacts_.size(); }

 private:
  friend class Collider;

  struct Entry {
    Collider* collider = nullptr;
    std::uint64_t registration = 0;  // increases with each registration; 0 for a free slot
    Shape shape;
    Aabb bounds;
    CellRange cells;
    bool inGrid = false;
    bool trigger = false;
    bool moved = false;  // its pairs are re-tested in the next pass
    bool stale = false;  // shape and grid cells not yet read from the transform
    std::uint64_t testedInPass = 0;
    std::uint64_t seenInVisit = 0;
    std::uint64_t contactInVisit = 0;
    std::uint32_t contactId = 0;  // valid while contactInVisit is the current visit
  };
  // A slot as one registration held it; the slot may have been freed and taken again since.
  struct SlotMark {
    std::uint32_t slot;
    std::uint64_t registration;
  };
  struct ContactEvent {
    std::uint64_t firstRegistration;
    std::uint64_t secondRegistration;
    std::uint32_t first;  // the collider that moved
    std::uint32_t second;
    bool begins;
  };

  void add(Collider& collider);
  void remove(Collider& collider);
  // Unregisters without touching the collider's object, which is being torn down.
  void forget(Collider& collider);
  void markMoved(std::uint32_t slot);

  bool holds(const SlotMark& mark) const { return entries_[mark.slot].registration == mark.registration; }
  void refreshStaleShapes();
  void refresh(std::uint32_t slot);
  void testPairsOf(std::uint32_t slot);
  void record(std::uint32_t first, std::uint32_t second, bool begins);
  bool stillRegistered(const ContactEvent& event) const;
  void report(const ContactEvent& event, std::uint32_t self, std::uint32_t other);

  std::vector<Entry> entries_;
  std::vector<std::uint32_t> freeSlots_;
  std::uint64_t nextRegistration_ = 1;
  BroadphaseGrid grid_;
  ContactTable contacts_;

  std::vector<SlotMark> stale_;
  std::vector<SlotMark> moved_;
  std::vector<SlotMark> passOrder_;
  std::vector<ContactEvent> events_;
  std::uint64_t pass_ = 0;
  std::uint64_t visit_ = 0;
};

}  // namespace engine
