/*
 * Checks the curve built from a list of points: it must touch each of them in order, and a doubled
 * point must add neither length nor distortion. Both cases build a path and then read it through
 * at() with a fraction from 0 to 1.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/tween/CatmullRomPath.h"

using engine::CatmullRomPath;
using engine::Vec3;

namespace {

TEST(CatmullRomPath, PassesThroughEveryPointInOrder) {
  const std::array<Vec3, 4> points{Vec3{0, 0, 0}, Vec3{1, 2, 0}, Vec3{3, 2, 1}, Vec3{4, 0, -1}};
  CatmullRomPath path;
  path.build(points, 10);
  constexpr int kSteps = 20000;
  // Starts below 0 so that the first point, found at fraction 0, passes the strict comparison.
  float reachedAt = -1.0f;
  for (const Vec3& point : points) {
    float closest = 1e9f;
    float closestAt = 0.0f;
    for (int i = 0; i <= kSteps; ++i) {
      const float fraction = static_cast<float>(i) / kSteps;
      const float distance = glm::length(path.at(fraction) - point);
      if (distance < closest) {
        closest = distance;
        closestAt = fraction;
      }
    }
    EXPECT_LT(closest, 2e-3f) << "misses (" << point.x << ", " << point.y << ", " << point.z << ")";
    EXPECT_GT(closestAt, reachedAt) << "points are passed in order";
    reachedAt = closestAt;
  }
}

TEST(CatmullRomPath, RepeatedPointCountsOnce) {
  // A path that starts where its first waypoint is, as a tween from the spot it stands on does.
  const std::array<Vec3, 3> points{Vec3{0, 0, 0}, Vec3{0, 0, 0}, Vec3{1, 0, 0}};
  CatmullRomPath path;
  path.build(points, 10);
  // Only the stretch from (0, 0, 0) to (1, 0, 0) has length, so half the path is x = 0.5.
  EXPECT_NEAR(path.length(), 1.0f, 1e-5f);
  const Vec3 middle = path.at(0.5f);
  EXPECT_NEAR(middle.x, 0.5f, 1e-5f);
  EXPECT_EQ(middle.y, 0.0f);
}

}  // namespace
