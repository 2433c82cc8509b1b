#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

// A uniform Catmull-Rom curve through points in 3D, sampled a fixed number of times per segment.
// Positions are looked up by distance along the line through the samples, so equal steps of
// distance are equal steps along the path (constant speed); every point is one of the samples.
class CatmullRomPath {
 public:
  // Makes room for a curve through `pointCount` points, so that building it does not allocate.
  void reserve(std::size_t pointCount, int resolution);
  // Through `points` in order, a point that repeats the one before it counting once; `resolution`
  // samples per segment (at least 1).
  void build(std::span<const Vec3> points, int resolution);

  float length() const { return distances_.empty() ? 0.0f : distances_.back(); }
  // The point at `fraction` (clamped to [0, 1]) of the length, from the first point.
  Vec3 at(float fraction) const;

 private:
  // `parameter` runs from 0 at the first point to one more per segment.
  Vec3 evaluate(float parameter) const;

  std::vector<Vec3> points_;
  std::vector<Vec3> samples_;
  std::vector<float> distances_;  // length of the path up to each sample
};

}  // namespace engine
