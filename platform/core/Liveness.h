#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A slot and the generation it had when an object or component took it. The slot's generation
// moves on when its owner is destroyed, so every handle taken before then reads as absent.
struct LifeToken {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0 never names a live owner
};

class Liveness {
 public:
  static LifeToken acquire();
  static void release(LifeToken token);
  static bool alive(LifeToken token) {
    return token.generation != 0 && token.slot < generations().size() && generations()[token.slot] == token.generation;
  }

 private:
  static std::vector<std::uint32_t>& generations();
  static std::vector<std::uint32_t>& freeSlots();
};

}  // namespace engine
