#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The current contacts between pairs of registered colliders, by collider slot. Each slot lists
// its contact ids; each contact knows where it sits in both lists, so adding and removing are
// constant time and nothing is searched. Freed ids and list storage are reused.
class ContactTable {
 public:
  void reserveSlots(std::size_t slotCount);

  std::uint32_t add(std::uint32_t slotA, std::uint32_t slotB);
  void remove(std::uint32_t contact);
  // Drops every contact of `slot`, as when its collider is disabled.
  void removeAllOf(std::uint32_t slot);

  const std::vector<std::uint32_t>& contactsOf(std::uint32_t slot) const { return bySlot_[slot]; }
  std::uint32_t otherSlot(std::uint32_t contact, std::uint32_t slot) const {
    const Contact& c = contacts_[contact];
    return c.slot[0] == slot ? c.slot[1] : c.slot[0];
  }
  std::size_t size() const { return contacts_.size() - free_.size(); }

 private:
  struct Contact {
    std::uint32_t slot[2];
    std::uint32_t indexInList[2];  // position of this contact in each slot's list
  };

  void unlink(std::uint32_t contact, int side);

  std::vector<Contact> contacts_;
  std::vector<std::uint32_t> free_;
  std::vector<std::vector<std::uint32_t>> bySlot_;
};

}  // namespace engine
