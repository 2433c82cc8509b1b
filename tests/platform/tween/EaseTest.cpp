/*
 * Holds the easing curves against a table of expected values and checks that their names lead back
 * to them. The table pins the shape between the ends, a second test pins the ends at 0 and 1, and
 * a third takes each curve to its name and back. The last two walk the enum by casting integers,
 * so they need the values of Ease to run from 0 to kEaseCount - 1 without gaps.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/tween/Ease.h"

using engine::Ease;

namespace {

// One row per curve. The sample at 0.5 sits on the seam of the InOut curves and 0.8 lies in their
// second half: InOutQuad gives 1 - 2 * 0.2 * 0.2 = 0.92 there.
struct Case {
  Ease ease;
  std::array<float, 3> expected;  // at progress 0.25, 0.5 and 0.8
};

// Worked out from the standard formulas (Back overshoot 1.70158) in double precision.
constexpr std::array<Case, engine::kEaseCount> kCases{{
    {Ease::Linear, {0.2500000f, 0.5000000f, 0.8000000f}},
    {Ease::InSine, {0.0761205f, 0.2928932f, 0.6909830f}},
    {Ease::OutSine, {0.3826834f, 0.7071068f, 0.9510565f}},
    {Ease::InOutSine, {0.1464466f, 0.5000000f, 0.9045085f}},
    {Ease::InQuad, {0.0625000f, 0.2500000f, 0.6400000f}},
    {Ease::OutQuad, {0.4375000f, 0.7500000f, 0.9600000f}},
    {Ease::InOutQuad, {0.1250000f, 0.5000000f, 0.9200000f}},
    {Ease::InCubic, {0.0156250f, 0.1250000f, 0.5120000f}},
    {Ease::OutCubic, {0.5781250f, 0.8750000f, 0.9920000f}},
    {Ease::InOutCubic, {0.0625000f, 0.5000000f, 0.9680000f}},
    {Ease::InQuart, {0.0039062f, 0.0625000f, 0.4096000f}},
    {Ease::OutQuart, {0.6835938f, 0.9375000f, 0.9984000f}},
    {Ease::InOutQuart, {0.0312500f, 0.5000000f, 0.9872000f}},
    {Ease::InQuint, {0.0009766f, 0.0312500f, 0.3276800f}},
    {Ease::OutQuint, {0.7626953f, 0.9687500f, 0.9996800f}},
    {Ease::InOutQuint, {0.0156250f, 0.5000000f, 0.9948800f}},
    {Ease::InExpo, {0.0055243f, 0.0312500f, 0.2500000f}},
    {Ease::OutExpo, {0.8232233f, 0.9687500f, 0.9960938f}},
    {Ease::InOutExpo, {0.0156250f, 0.5000000f, 0.9921875f}},
    {Ease::InCirc, {0.0317542f, 0.1339746f, 0.4000000f}},
    {Ease::OutCirc, {0.6614378f, 0.8660254f, 0.9797959f}},
    {Ease::InOutCirc, {0.0669873f, 0.5000000f, 0.9582576f}},
    {Ease::InBack, {-0.0641366f, -0.0876975f, 0.2941978f}},
    {Ease::OutBack, {0.8174097f, 1.0876975f, 1.0464506f}},
    {Ease::InOutBack, {-0.0996818f, 0.5000000f, 1.0925557f}},
    {Ease::InElastic, {-0.0055243f, -0.0156250f, -0.1250000f}},
    {Ease::OutElastic, {0.9116117f, 1.0156250f, 1.0019531f}},
    {Ease::InOutElastic, {0.0119694f, 0.5000000f, 1.0039062f}},
    {Ease::InBounce, {0.0273438f, 0.2343750f, 0.6975000f}},
    {Ease::OutBounce, {0.4726562f, 0.7656250f, 0.9400000f}},
    {Ease::InOutBounce, {0.1171875f, 0.5000000f, 0.8862500f}},
}};

TEST(Ease, CurvesFollowTheirStandardFormulas) {
  constexpr std::array<float, 3> kProgress{0.25f, 0.5f, 0.8f};
  // The table is sized by kEaseCount, so a surplus row does not compile, while a forgotten one
  // leaves a zero-filled row at the end.
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(engine::easeName(c.ease)));
    for (std::size_t i = 0; i < kProgress.size(); ++i) {
      // The tolerance covers the seven decimals of the table and float rounding in the curves.
      EXPECT_NEAR(engine::easeFunction(c.ease)(kProgress[i]), c.expected[i], 2e-6f) << "at " << kProgress[i];
    }
  }
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (int i = 0; i < engine::kEaseCount; ++i) {
    const auto ease = static_cast<Ease>(i);
    SCOPED_TRACE(std::string(engine::easeName(ease)));
    EXPECT_NEAR(engine::easeFunction(ease)(0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(engine::easeFunction(ease)(1.0f), 1.0f, 1e-6f);
  }
}

TEST(Ease, NamesSelectTheirCurves) {
  for (int i = 0; i < engine::kEaseCount; ++i) {
    const auto ease = static_cast<Ease>(i);
    // The round trip also shows that no two curves share a name, since a shared name could lead
    // back to only one of them.
    EXPECT_EQ(engine::easeNamed(engine::easeName(ease)), ease) << engine::easeName(ease);
  }
  EXPECT_EQ(engine::easeNamed("OutBounce"), Ease::OutBounce);
  EXPECT_EQ(engine::easeNamed("InBack"), Ease::InBack);
  // Lookup is case-sensitive, and an unknown name yields no value instead of some default curve.
  EXPECT_EQ(engine::easeNamed("outbounce"), std::nullopt);
  EXPECT_EQ(engine::easeNamed(""), std::nullopt);
}

}  // namespace
