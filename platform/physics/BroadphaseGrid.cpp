/*
 * Maps world boxes to ranges of cells and keeps the ids found in each cell. A hash table of packed
 * coordinates leads to indices in cells_, which only grows, so an index stays valid when the table
 * is rebuilt. Insert and remove choose between the cells and the oversized list by the same count,
 * which is why both need the same range.
 */
#include "platform/physics/BroadphaseGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Cell coordinates are packed into 21 bits each; positions beyond that land in the edge cells.
constexpr int kCoordBits = 21;
constexpr int kCoordLimit = (1 << (kCoordBits - 1)) - 1;
constexpr int kInitialBucketBits = 10;

// Rounds down rather than toward zero: with 1-unit cells, 2.7 is in cell 2 and -0.3 in cell -1.
int cellCoordinate(float position, float inverseCellSize) {
  const float cell = std::floor(position * inverseCellSize);
  // Written so that NaN falls to the low edge rather than into an undefined conversion.
  if (!(cell >= -static_cast<float>(kCoordLimit))) return -kCoordLimit;
  if (!(cell <= static_cast<float>(kCoordLimit))) return kCoordLimit;
  return static_cast<int>(cell);
}

// Fills the gap with the last id, so the order of ids is not kept. An id that is absent changes
// nothing.
void eraseId(std::vector<std::uint32_t>& ids, std::uint32_t id) {
  const auto at = std::find(ids.begin(), ids.end(), id);
  if (at == ids.end()) return;
  *at = ids.back();
  ids.pop_back();
}

}  // namespace

BroadphaseGrid::BroadphaseGrid(float cellSize)
    : inverseCellSize_(1.0f / cellSize),
      buckets_(std::size_t{1} << kInitialBucketBits),
      bucketBits_(kInitialBucketBits) {}

CellRange BroadphaseGrid::rangeOf(const Aabb& box) const {
  CellRange range;
  for (int axis = 0; axis < 3; ++axis) {
    range.min[axis] = cellCoordinate(box.min[axis], inverseCellSize_);
    // Keeps max from falling below min, so even an inverted box covers one cell per axis.
    range.max[axis] = std::max(range.min[axis], cellCoordinate(box.max[axis], inverseCellSize_));
  }
  return range;
}

// Both ends count: 0 to 3 on each axis gives 64 cells, still within the per-entry limit, while 0
// to 4 on one of them gives 80. Ranges from rangeOf span at most 2^21 - 1 cells per axis, so the
// product fits in 64 bits.
std::int64_t BroadphaseGrid::cellCount(const CellRange& range) {
  const glm::i64vec3 size = glm::i64vec3(range.max) - glm::i64vec3(range.min) + std::int64_t{1};
  return size.x * size.y * size.z;
}

void BroadphaseGrid::insert(std::uint32_t id, const CellRange& range) {
  if (cellCount(range) > kMaxCellsPerEntry) {
    oversized_.push_back(id);
    return;
  }
  for (int z = range.min.z; z <= range.max.z; ++z) {
    for (int y = range.min.y; y <= range.max.y; ++y) {
      for (int x = range.min.x; x <= range.max.x; ++x) cells_[findOrAddCell({x, y, z})].ids.push_back(id);
    }
  }
}

void BroadphaseGrid::remove(std::uint32_t id, const CellRange& range) {
  if (cellCount(range) > kMaxCellsPerEntry) {
    eraseId(oversized_, id);
    return;
  }
  for (int z = range.min.z; z <= range.max.z; ++z) {
    for (int y = range.min.y; y <= range.max.y; ++y) {
      for (int x = range.min.x; x <= range.max.x; ++x) {
        const std::uint32_t cell = findCell({x, y, z});
        if (cell != kNoCell) eraseId(cells_[cell].ids, id);
      }
    }
  }
}

std::uint64_t BroadphaseGrid::keyOf(glm::ivec3 coord) {
  // Shifted to start at zero: every coordinate is within the limit, so the sum is never negative.
  const auto part = [](int c) {
    // Gives 1 to 2^21 - 1, which fits the 21 bits and leaves key 0 free to mark an empty bucket.
    const int fromZero = c + kCoordLimit + 1;
    return static_cast<std::uint64_t>(fromZero);
  };
  return (part(coord.x) << (2 * kCoordBits)) | (part(coord.y) << kCoordBits) | part(coord.z);
}

std::size_t BroadphaseGrid::bucketOf(std::uint64_t key) const {
  // The product wraps at 64 bits and its top bucketBits_ bits are the index: with 10 bits, 0 to
  // 1023.
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bucketBits_));
}

std::uint32_t BroadphaseGrid::findCell(glm::ivec3 coord) const {
  const std::uint64_t key = keyOf(coord);
  const std::size_t mask = buckets_.size() - 1;
  // Ends because the table always has empty buckets. Entries are never taken out singly, so an
  // empty bucket proves the key absent.
  for (std::size_t at = bucketOf(key);; at = (at + 1) & mask) {
    const Bucket& bucket = buckets_[at];
    if (bucket.key == key) return bucket.cell;
    if (bucket.key == 0) return kNoCell;
  }
}

std::uint32_t BroadphaseGrid::findOrAddCell(glm::ivec3 coord) {
  const std::uint32_t found = findCell(coord);
  if (found != kNoCell) return found;
  // Kept at most half full so that probes stay short.
  if ((cells_.size() + 1) * 2 > buckets_.size()) growTable();
  // Computed after any growth, since the mask and the starting bucket depend on the table size.
  const std::uint64_t key = keyOf(coord);
  const std::size_t mask = buckets_.size() - 1;
  std::size_t at = bucketOf(key);
  while (buckets_[at].key != 0) at = (at + 1) & mask;
  const auto cell = static_cast<std::uint32_t>(cells_.size());
  buckets_[at] = {key, cell};
  cells_.push_back({coord, {}});
  return cell;
}

// Doubles the table and refills it from the coordinates stored in cells_. Those are all distinct,
// so the first empty bucket will do.
void BroadphaseGrid::growTable() {
  ++bucketBits_;
  buckets_.assign(std::size_t{1} << bucketBits_, Bucket{});
  const std::size_t mask = buckets_.size() - 1;
  for (std::size_t cell = 0; cell < cells_.size(); ++cell) {
    const std::uint64_t key = keyOf(cells_[cell].coord);
    std::size_t at = bucketOf(key);
    while (buckets_[at].key != 0) at = (at + 1) & mask;
    buckets_[at] = {key, static_cast<std::uint32_t>(cell)};
  }
}

}  // namespace engine
