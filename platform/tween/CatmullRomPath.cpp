/*
 * Turns a list of points into a smooth path that can be read at constant speed. build() drops
 * repeated points, samples the curve through evaluate() and keeps a running length beside each
 * sample. at() then works from those two parallel arrays alone, so it reflects the last build().
 */
#include "platform/tween/CatmullRomPath.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Squared, so points closer than about 1e-6 units count as the same.
constexpr float kSamePointSquared = 1e-12f;
}  // namespace

void CatmullRomPath::reserve(std::size_t pointCount, int resolution) {
  points_.reserve(pointCount);
  const std::size_t segments = pointCount > 0 ? pointCount - 1 : 0;
  // Each segment adds its samples and the first point adds one: 4 points at resolution 10 make 31.
  const std::size_t samples = segments * static_cast<std::size_t>(std::max(resolution, 1)) + 1;
  samples_.reserve(samples);
  distances_.reserve(samples);
}

void CatmullRomPath::build(std::span<const Vec3> points, int resolution) {
  // At least 1, since the loop below divides by it.
  const int perSegment = std::max(resolution, 1);
  points_.clear();
  for (const Vec3& point : points) {
    if (points_.empty() || glm::dot(point - points_.back(), point - points_.back()) > kSamePointSquared) {
      points_.push_back(point);
    }
  }
  samples_.clear();
  distances_.clear();
  if (points_.empty()) return;
  samples_.push_back(points_.front());
  distances_.push_back(0.0f);
  const int samples = static_cast<int>(points_.size() - 1) * perSegment;
  // With 10 samples per segment, i = 15 evaluates the curve at 1.5, while i = 20 takes points_[2]
  // directly.
  for (int i = 1; i <= samples; ++i) {
    // Each point itself, not the curve's value there, so the path passes through it exactly.
    const Vec3 sample = i % perSegment == 0 ? points_[static_cast<std::size_t>(i / perSegment)]
                                            : evaluate(static_cast<float>(i) / static_cast<float>(perSegment));
    distances_.push_back(distances_.back() + glm::length(sample - samples_.back()));
    samples_.push_back(sample);
  }
}

Vec3 CatmullRomPath::at(float fraction) const {
  if (samples_.size() < 2) return samples_.empty() ? Vec3(0.0f) : samples_.front();
  const float distance = std::clamp(fraction, 0.0f, 1.0f) * length();
  // Finds the last sample at or before the distance. With distances 0, 2 and 6, half the length is
  // 3, which gives sample 1 and a quarter of the way to sample 2. At the full length the index is
  // held to the last pair, where `within` becomes 1.
  const auto above = std::upper_bound(distances_.begin(), distances_.end(), distance);
  const auto index =
      std::clamp<std::ptrdiff_t>(above - distances_.begin() - 1, 0, static_cast<std::ptrdiff_t>(distances_.size()) - 2);
  const auto sample = static_cast<std::size_t>(index);
  const float span = distances_[sample + 1] - distances_[sample];
  const float within = span > 0.0f ? std::clamp((distance - distances_[sample]) / span, 0.0f, 1.0f) : 0.0f;
  return samples_[sample] + (samples_[sample + 1] - samples_[sample]) * within;
}

// Needs at least two points, or `segments - 1` would wrap around; build() calls it only then. A
// parameter at the very end stays in the last segment with u = 1.
Vec3 CatmullRomPath::evaluate(float parameter) const {
  const std::size_t segments = points_.size() - 1;
  const auto segment =
      static_cast<std::size_t>(std::clamp(std::floor(parameter), 0.0f, static_cast<float>(segments - 1)));
  const float u = parameter - static_cast<float>(segment);
  const Vec3& p1 = points_[segment];
  const Vec3& p2 = points_[segment + 1];
  // Past either end the curve is continued by mirroring the neighbouring point, so it starts and
  // ends heading straight at its next point.
  const Vec3 p0 = segment > 0 ? points_[segment - 1] : 2.0f * p1 - p2;
  const Vec3 p3 = segment + 2 <= segments ? points_[segment + 2] : 2.0f * p2 - p1;
  const float u2 = u * u;
  const float u3 = u2 * u;
  return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

}  // namespace engine
