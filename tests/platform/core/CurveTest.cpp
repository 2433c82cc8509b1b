/*
 * Checks Curve at its keys, between them, outside their range and with no keys at all.
 */
#include <gtest/gtest.h>

#include "platform/core/Curve.h"

namespace {

TEST(Curve, LinearCurveInterpolatesAndClampsAtItsEnds) {
  const auto curve = engine::Curve::linear(0, 0, 1, 1);
  struct Case {
    float t, value;
  };
  for (const Case c : {Case{-1, 0}, Case{0, 0}, Case{0.25f, 0.25f}, Case{0.5f, 0.5f}, Case{1, 1}, Case{3, 1}}) {
    SCOPED_TRACE(c.t);
    EXPECT_NEAR(curve.evaluate(c.t), c.value, 1e-6f);
  }
}

TEST(Curve, FlatTangentsEaseInAndOutThroughEveryKey) {
  // Keys given as time and value alone get flat tangents. A cubic with flat ends gives 0.028 at
  // 0.1, well under the straight line.
  const engine::Curve curve({{0, 0}, {1, 1}, {2, 0.5f}});
  EXPECT_FLOAT_EQ(curve.evaluate(1), 1);
  EXPECT_NEAR(curve.evaluate(0.5f), 0.5f, 1e-6f);
  EXPECT_LT(curve.evaluate(0.1f), 0.1f) << "flat start eases in";
  EXPECT_FLOAT_EQ(curve.evaluate(2), 0.5f);
  EXPECT_FLOAT_EQ(engine::Curve().evaluate(0.3f), 0.0f);
}

}  // namespace
