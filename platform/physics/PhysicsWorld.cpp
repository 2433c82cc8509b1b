/*
 * Registers colliders in slots, mirrors their world shapes into a grid, and turns movement into
 * contact events. markMoved queues a slot on two lists: the stale one, drained at the start of a
 * pass or a query, and the moved one, drained by the pass alone. testPairsOf then edits the
 * contact table and records events, and report calls the components once the pairs are settled.
 * Slots are reused, so queued marks and events carry a registration number, and a mismatch means
 * that their collider has gone.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Overlap.h"

namespace engine {

void PhysicsWorld::add(Collider& collider) {
  assert(collider.world_ == nullptr && "a collider registers once, from onEnable");
  std::uint32_t slot = 0;
  if (freeSlots_.empty()) {
    slot = static_cast<std::uint32_t>(entries_.size());
    entries_.emplace_back();
    // ContactTable indexes its lists by slot without a check, so the new slot needs a list before
    // its first contact.
    contacts_.reserveSlots(entries_.size());
  } else {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  }
  Entry& entry = entries_[slot];
  entry = Entry{};
  entry.collider = &collider;
  entry.registration = nextRegistration_++;
  collider.world_ = this;
  collider.slot_ = slot;
  ++collider.object().colliderCount;
  markMoved(slot);
}

void PhysicsWorld::remove(Collider& collider) {
  forget(collider);
  --collider.object().colliderCount;
}

void PhysicsWorld::forget(Collider& collider) {
  const std::uint32_t slot = collider.slot_;
  Entry& entry = entries_[slot];
  if (entry.inGrid) grid_.remove(slot, entry.cells);
  contacts_.removeAllOf(slot);
  // Must follow the grid removal, which needs the stored cells. The registration drops to 0, which
  // voids queued marks: if slot 3 held registration 7 and is taken again as 12, the mark {3, 7} no
  // longer matches.
  entry = Entry{};
  freeSlots_.push_back(slot);
  collider.world_ = nullptr;
  collider.slot_ = Collider::kUnregistered;
}

void PhysicsWorld::objectMoved(SceneObject& object) {
  for (const auto& component : object.components()) {
    const auto* collider = dynamic_cast<const Collider*>(component.get());
    // A disabled collider has no world and its slot is kUnregistered, which must not reach
    // markMoved as an index.
    if (collider && collider->world_ == this) markMoved(collider->slot_);
  }
}

void PhysicsWorld::markMoved(std::uint32_t slot) {
  Entry& entry = entries_[slot];
  // The two flags are separate because a query between passes refreshes the shape and clears
  // `stale`, while the pairs still wait for the pass under `moved`. Each flag also keeps a slot
  // from being queued twice.
  if (!entry.stale) {
    entry.stale = true;
    stale_.push_back({slot, entry.registration});
  }
  if (!entry.moved) {
    entry.moved = true;
    moved_.push_back({slot, entry.registration});
  }
}

void PhysicsWorld::refreshStaleShapes() {
  for (const SlotMark& mark : stale_) {
    if (holds(mark)) refresh(mark.slot);
  }
  stale_.clear();
}

// Reading the world placement also lets the scene report the object's next move.
void PhysicsWorld::refresh(std::uint32_t slot) {
  Entry& entry = entries_[slot];
  entry.stale = false;
  entry.shape = entry.collider->worldShape();
  entry.bounds = boundsOf(entry.shape);
  entry.trigger = entry.collider->isTrigger();
  const CellRange cells = grid_.rangeOf(entry.bounds);
  // The shape and bounds are already updated, so a move within the same cells needs no grid work.
  if (entry.inGrid && cells == entry.cells) return;
  if (entry.inGrid) grid_.remove(slot, entry.cells);
  grid_.insert(slot, cells);
  entry.cells = cells;
  entry.inGrid = true;
}

void PhysicsWorld::runTriggerPass() {
  refreshStaleShapes();
  passOrder_.clear();
  for (const SlotMark& mark : moved_) {
    if (holds(mark)) passOrder_.push_back(mark);
  }
  moved_.clear();
  // When both sides of a pair moved, the one registered earlier is tested first and becomes
  // `first` in the event, whatever order the moves came in.
  std::sort(passOrder_.begin(), passOrder_.end(),
            [](const SlotMark& a, const SlotMark& b) { return a.registration < b.registration; });

  events_.clear();
  ++pass_;
  for (const SlotMark& mark : passOrder_) testPairsOf(mark.slot);
  // Cleared before the callbacks run, so that a collider moved by one of them is queued again for
  // the next pass.
  for (const SlotMark& mark : passOrder_) entries_[mark.slot].moved = false;

  std::sort(events_.begin(), events_.end(), [](const ContactEvent& a, const ContactEvent& b) {
    if (a.firstRegistration != b.firstRegistration) return a.firstRegistration < b.firstRegistration;
    return a.secondRegistration < b.secondRegistration;
  });
  for (const ContactEvent& event : events_) {
    report(event, event.first, event.second);
    report(event, event.second, event.first);
  }
}

// Settles every pair of a moved collider: the colliders near it begin or keep a contact when
// they overlap it, and any contact with a collider no longer near it ends. A pair whose other
// side moved too was settled when that side was tested, if it came first.
void PhysicsWorld::testPairsOf(std::uint32_t slot) {
  Entry& self = entries_[slot];
  self.testedInPass = pass_;
  // Raising the counter voids the stamps of earlier visits at once, so no entry has to be reset
  // between visits.
  const std::uint64_t visit = ++visit_;
  for (const std::uint32_t contact : contacts_.contactsOf(slot)) {
    Entry& other = entries_[contacts_.otherSlot(contact, slot)];
    other.contactInVisit = visit;
    other.contactId = contact;
  }

  grid_.forEachNear(self.cells, [&](std::uint32_t otherSlot) {
    Entry& other = entries_[otherSlot];
    // The stamp lets a slot through once, even if the grid hands it over again from another cell.
    if (otherSlot == slot || other.seenInVisit == visit) return;
    other.seenInVisit = visit;
    if (other.testedInPass == pass_) return;
    // The cheap checks come first. Two solids count as not touching, so a trigger turned solid
    // ends its contacts with other solids here.
    const bool touching =
        (self.trigger || other.trigger) && overlaps(self.bounds, other.bounds) && overlaps(self.shape, other.shape);
    const bool hadContact = other.contactInVisit == visit;
    if (touching && !hadContact) {
      contacts_.add(slot, otherSlot);
      record(slot, otherSlot, true);
    } else if (!touching && hadContact) {
      // Removing other contacts shifts list positions but not ids, so the id stamped at the start
      // of the visit still holds.
      contacts_.remove(other.contactId);
      record(slot, otherSlot, false);
    }
  });

  // Backwards, because removing a contact moves the last one into its place.
  const auto& remaining = contacts_.contactsOf(slot);
  for (std::size_t i = remaining.size(); i-- > 0;) {
    const std::uint32_t contact = remaining[i];
    const std::uint32_t otherSlot = contacts_.otherSlot(contact, slot);
    const Entry& other = entries_[otherSlot];
    if (other.seenInVisit == visit || other.testedInPass == pass_) continue;
    contacts_.remove(contact);
    record(slot, otherSlot, false);
  }
}

void PhysicsWorld::record(std::uint32_t first, std::uint32_t second, bool begins) {
  events_.push_back({entries_[first].registration, entries_[second].registration, first, second, begins});
}

bool PhysicsWorld::stillRegistered(const ContactEvent& event) const {
  // A freed slot has registration 0 and a reused one a newer number, so both fail the comparison.
  return entries_[event.first].registration == event.firstRegistration &&
         entries_[event.second].registration == event.secondRegistration;
}

void PhysicsWorld::report(const ContactEvent& event, std::uint32_t self, std::uint32_t other) {
  if (!stillRegistered(event)) return;
  SceneObject& object = entries_[self].collider->object();
  // Components added by a callback are not told about a contact that began before they existed.
  const std::size_t count = object.components().size();
  for (std::size_t i = 0; i < count; ++i) {
    // Checked before each component, since the previous callback may have disabled either
    // collider.
    if (!stillRegistered(event)) return;
    Component& component = *object.components()[i];
    if (!component.isActiveAndEnabled()) continue;
    // Looked up again on each turn, because a callback that registers a collider can grow entries_
    // and move its elements.
    Collider& otherCollider = *entries_[other].collider;
    if (event.begins) {
      component.onContactBegin(otherCollider);
    } else {
      component.onContactEnd(otherCollider);
    }
  }
}

int PhysicsWorld::overlapSphere(Vec3 center, float radius, std::uint32_t layerMask, std::vector<Collider*>& out) {
  // Lets the query see moves made since the last pass; contacts and pending pair tests stay as
  // they are.
  refreshStaleShapes();
  out.clear();
  const Shape sphere = Sphere{center, radius};
  const Aabb area = boundsOf(sphere);
  const std::uint64_t visit = ++visit_;
  grid_.forEachNear(grid_.rangeOf(area), [&](std::uint32_t slot) {
    Entry& entry = entries_[slot];
    if (entry.seenInVisit == visit) return;
    entry.seenInVisit = visit;
    // For layer 3, a mask of 8 shifts down to 1 and passes, while a mask of 4 gives 0 and is left
    // out.
    if ((layerMask >> entry.collider->layer() & 1u) == 0) return;
    if (overlaps(area, entry.bounds) && overlaps(sphere, entry.shape)) out.push_back(entry.collider);
  });
  std::sort(out.begin(), out.end(), [this](const Collider* a, const Collider* b) {
    return entries_[a->slot_].registration < entries_[b->slot_].registration;
  });
  return static_cast<int>(out.size());
}

// The shapes are copied out in the order the grid yields them and are tested by bounds alone, so a
// returned shape may still be clear of `area`.
void PhysicsWorld::solidShapesNear(const Aabb& area, const Transform& ignored, std::vector<Shape>& out) {
  refreshStaleShapes();
  out.clear();
  const std::uint64_t visit = ++visit_;
  grid_.forEachNear(grid_.rangeOf(area), [&](std::uint32_t slot) {
    Entry& entry = entries_[slot];
    if (entry.seenInVisit == visit) return;
    entry.seenInVisit = visit;
    if (entry.trigger || !overlaps(area, entry.bounds)) return;
    const Transform& placement = entry.collider->transform();
    if (&placement == &ignored || placement.isChildOf(ignored)) return;
    out.push_back(entry.shape);
  });
}

}  // namespace engine
