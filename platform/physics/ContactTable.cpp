/*
 * Adds and drops contacts while keeping two views in step: the contact records, and the per-slot
 * lists of ids that point at them. Slots must be covered by reserveSlots before use, and the two
 * slots of a contact must differ, since unlink tells the sides apart by slot.
 */
#include "platform/physics/ContactTable.h"

namespace engine {

void ContactTable::reserveSlots(std::size_t slotCount) {
  if (bySlot_.size() < slotCount) bySlot_.resize(slotCount);
}

std::uint32_t ContactTable::add(std::uint32_t slotA, std::uint32_t slotB) {
  std::uint32_t id = 0;
  if (free_.empty()) {
    id = static_cast<std::uint32_t>(contacts_.size());
    contacts_.emplace_back();
  } else {
    id = free_.back();
    free_.pop_back();
  }
  Contact& contact = contacts_[id];
  contact.slot[0] = slotA;
  contact.slot[1] = slotB;
  for (int side = 0; side < 2; ++side) {
    auto& list = bySlot_[contact.slot[side]];
    contact.indexInList[side] = static_cast<std::uint32_t>(list.size());
    list.push_back(id);
  }
  return id;
}

void ContactTable::unlink(std::uint32_t contact, int side) {
  const Contact& removed = contacts_[contact];
  auto& list = bySlot_[removed.slot[side]];
  const std::uint32_t index = removed.indexInList[side];
  const std::uint32_t moved = list.back();
  // The last id fills the hole, so its stored index must follow: dropping 4 from {4, 7, 9} leaves
  // {9, 7}, and contact 9 now records index 0.
  list[index] = moved;
  list.pop_back();
  if (moved == contact) return;
  Contact& movedContact = contacts_[moved];
  const int movedSide = movedContact.slot[0] == removed.slot[side] ? 0 : 1;
  movedContact.indexInList[movedSide] = index;
}

void ContactTable::remove(std::uint32_t contact) {
  unlink(contact, 0);
  unlink(contact, 1);
  // The id goes to the next add, so callers must not keep it past this point.
  free_.push_back(contact);
}

void ContactTable::removeAllOf(std::uint32_t slot) {
  while (!bySlot_[slot].empty()) remove(bySlot_[slot].back());
}

}  // namespace engine
