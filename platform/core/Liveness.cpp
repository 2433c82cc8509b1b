/*
 * Hands out slots from two program-wide tables, reusing the most recently freed one and growing
 * only when none is free.
 */
#include "platform/core/Liveness.h"

namespace engine {

std::vector<std::uint32_t>& Liveness::generations() {
  static std::vector<std::uint32_t> slots;
  return slots;
}

std::vector<std::uint32_t>& Liveness::freeSlots() {
  static std::vector<std::uint32_t> slots;
  return slots;
}

LifeToken Liveness::acquire() {
  auto& gens = generations();
  auto& free = freeSlots();
  if (free.empty()) {
    gens.push_back(1);
    return {static_cast<std::uint32_t>(gens.size() - 1), 1};
  }
  const std::uint32_t slot = free.back();
  free.pop_back();
  return {slot, gens[slot]};
}

void Liveness::release(LifeToken token) {
  // A second release of the same token stops here, so its slot is not listed as free twice.
  if (!alive(token)) return;
  auto& gens = generations();
  std::uint32_t next = gens[token.slot] + 1;
  // Skips 0 on wrap-around, since alive treats that generation as no owner.
  if (next == 0) next = 1;
  gens[token.slot] = next;
  freeSlots().push_back(token.slot);
}

}  // namespace engine
