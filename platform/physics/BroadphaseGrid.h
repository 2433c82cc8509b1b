#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/physics/Shapes.h"

namespace engine {

// The cells a box covers, inclusive on both ends.
struct CellRange {
  glm::ivec3 min{0};
  glm::ivec3 max{-1};
  bool operator==(const CellRange&) const = default;
};

// A uniform grid of cubic cells, stored as a hash of the occupied cells, that finds the entries
// whose bounds may overlap a box. Entries are small integer ids; an entry sits in every cell its
// bounds cover, except entries covering more than kMaxCellsPerEntry cells (a floor, a level-wide
// volume), which are kept in one list that every query sees. Cells are kept once made, so moving
// entries around an explored area allocates nothing.
class BroadphaseGrid {
 public:
  // Bead tiles sit about 0.12 apart and a character reaches 0.2 to 1 around it: a metre keeps the
  // candidates near the character to the tiles it can reach while a wide reach spans few cells.
  static constexpr float kDefaultCellSize = 1.0f;
  static constexpr std::int64_t kMaxCellsPerEntry = 64;

  explicit BroadphaseGrid(float cellSize = kDefaultCellSize);

  CellRange rangeOf(const Aabb& box) const;
  void insert(std::uint32_t id, const CellRange& range);
  // `range` must be the one the entry was inserted with.
  void remove(std::uint32_t id, const CellRange& range);

  // Calls visit(id) for each entry in a cell of `range` and each oversized entry; an entry that
  // covers several of those cells comes once per cell. `visit` must not change the grid.
  template <typename Visit>
  void forEachNear(const CellRange& range, Visit&& visit) const;

 private:
  static constexpr std::uint32_t kNoCell = ~0u;

  struct Cell {
    glm::ivec3 coord{0};
    std::vector<std::uint32_t> ids;
  };
  struct Bucket {
    std::uint64_t key = 0;  // 0: empty; packed coordinates are never 0
    std::uint32_t cell = kNoCell;
  };

  static std::int64_t cellCount(const CellRange& range);
  static std::uint64_t keyOf(glm::ivec3 coord);
  std::size_t bucketOf(std::uint64_t key) const;
  std::uint32_t findCell(glm::ivec3 coord) const;
  std::uint32_t findOrAddCell(glm::ivec3 coord);
  void growTable();

  float inverseCellSize_;
  std::vector<Cell> cells_;
  std::vector<Bucket> buckets_;  // open addressing, linear probing, size a power of two
  int bucketBits_ = 0;
  std::vector<std::uint32_t> oversized_;
};

template <typename Visit>
void BroadphaseGrid::forEachNear(const CellRange& range, Visit&& visit) const {
  for (const std::uint32_t id : oversized_) visit(id);
  if (cellCount(range) > static_cast<std::int64_t>(cells_.size())) {
    // A query wider than the occupied world is cheaper as a walk over every cell.
    for (const Cell& cell : cells_) {
      const glm::ivec3 c = cell.coord;
      if (glm::all(glm::greaterThanEqual(c, range.min)) && glm::all(glm::lessThanEqual(c, range.max))) {
        for (const std::uint32_t id : cell.ids) visit(id);
      }
    }
    return;
  }
  for (int z = range.min.z; z <= range.max.z; ++z) {
    for (int y = range.min.y; y <= range.max.y; ++y) {
      for (int x = range.min.x; x <= range.max.x; ++x) {
        const std::uint32_t cell = findCell({x, y, z});
        if (cell == kNoCell) continue;
        for (const std::uint32_t id : cells_[cell].ids) visit(id);
      }
    }
  }
}

}  // namespace engine
