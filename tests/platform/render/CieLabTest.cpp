/*
 * Checks the conversion from sRGB to Lab and the CIEDE2000 difference between two Lab colours
 * against known values. The two are tested apart: the pairs are given directly in Lab, so an error
 * in the conversion cannot hide or cause one in the difference. Both formulas have branches, and
 * the cases are placed close to the points where they switch.
 */
#include "platform/render/CieLab.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using engine::Lab;

// Lets the results be compared with exact equality: a whole number divided by 10000 gives the same
// double as the matching literal with four decimals in the table.
double fourPlaces(double value) { return std::round(value * 10000.0) / 10000.0; }

// The 34 pairs of Sharma, Wu and Dalal (2005), with the difference each must give to four places.
// They reach the corners a straight reading of the formula gets wrong: the mean hue across 0°/360°,
// the hue difference of exactly 180°, greys with no hue, and the blue rotation term.
struct Pair {
  Lab first;
  Lab second;
  double difference;
};
// Pairs 9 to 12 differ only in the last digit of one b value. At 0.0010 the two hues are exactly
// opposite and the result is 7.1792, as for 0.0009; from 0.0011 on, the mean hue falls on the
// other side and the result jumps to 7.2195. Pairs 13 to 15 do the same along the other axis, from
// 4.8045 to 4.7461. Rounding any of these inputs would lose the case.
constexpr std::array<Pair, 34> kSharmaPairs{{
    {{50.0000f, 2.6772f, -79.7751f}, {50.0000f, 0.0000f, -82.7485f}, 2.0425},
    {{50.0000f, 3.1571f, -77.2803f}, {50.0000f, 0.0000f, -82.7485f}, 2.8615},
    {{50.0000f, 2.8361f, -74.0200f}, {50.0000f, 0.0000f, -82.7485f}, 3.4412},
    {{50.0000f, -1.3802f, -84.2814f}, {50.0000f, 0.0000f, -82.7485f}, 1.0000},
    {{50.0000f, -1.1848f, -84.8006f}, {50.0000f, 0.0000f, -82.7485f}, 1.0000},
    {{50.0000f, -0.9009f, -85.5211f}, {50.0000f, 0.0000f, -82.7485f}, 1.0000},
    {{50.0000f, 0.0000f, 0.0000f}, {50.0000f, -1.0000f, 2.0000f}, 2.3669},
    {{50.0000f, -1.0000f, 2.0000f}, {50.0000f, 0.0000f, 0.0000f}, 2.3669},
    {{50.0000f, 2.4900f, -0.0010f}, {50.0000f, -2.4900f, 0.0009f}, 7.1792},
    {{50.0000f, 2.4900f, -0.0010f}, {50.0000f, -2.4900f, 0.0010f}, 7.1792},
    {{50.0000f, 2.4900f, -0.0010f}, {50.0000f, -2.4900f, 0.0011f}, 7.2195},
    {{50.0000f, 2.4900f, -0.0010f}, {50.0000f, -2.4900f, 0.0012f}, 7.2195},
    {{50.0000f, -0.0010f, 2.4900f}, {50.0000f, 0.0009f, -2.4900f}, 4.8045},
    {{50.0000f, -0.0010f, 2.4900f}, {50.0000f, 0.0010f, -2.4900f}, 4.8045},
    {{50.0000f, -0.0010f, 2.4900f}, {50.0000f, 0.0011f, -2.4900f}, 4.7461},
    {{50.0000f, 2.5000f, 0.0000f}, {50.0000f, 0.0000f, -2.5000f}, 4.3065},
    {{50.0000f, 2.5000f, 0.0000f}, {73.0000f, 25.0000f, -18.0000f}, 27.1492},
    {{50.0000f, 2.5000f, 0.0000f}, {61.0000f, -5.0000f, 29.0000f}, 22.8977},
    {{50.0000f, 2.5000f, 0.0000f}, {56.0000f, -27.0000f, -3.0000f}, 31.9030},
    {{50.0000f, 2.5000f, 0.0000f}, {58.0000f, 24.0000f, 15.0000f}, 19.4535},
    {{50.0000f, 2.5000f, 0.0000f}, {50.0000f, 3.1736f, 0.5854f}, 1.0000},
    {{50.0000f, 2.5000f, 0.0000f}, {50.0000f, 3.2972f, 0.0000f}, 1.0000},
    {{50.0000f, 2.5000f, 0.0000f}, {50.0000f, 1.8634f, 0.5757f}, 1.0000},
    {{50.0000f, 2.5000f, 0.0000f}, {50.0000f, 3.2592f, 0.3350f}, 1.0000},
    {{60.2574f, -34.0099f, 36.2677f}, {60.4626f, -34.1751f, 39.4387f}, 1.2644},
    {{63.0109f, -31.0961f, -5.8663f}, {62.8187f, -29.7946f, -4.0864f}, 1.2630},
    {{61.2901f, 3.7196f, -5.3901f}, {61.4292f, 2.2480f, -4.9620f}, 1.8731},
    {{35.0831f, -44.1164f, 3.7933f}, {35.0232f, -40.0716f, 1.5901f}, 1.8645},
    {{22.7233f, 20.0904f, -46.6940f}, {23.0331f, 14.9730f, -42.5619f}, 2.0373},
    {{36.4612f, 47.8580f, 18.3852f}, {36.2715f, 50.5065f, 21.2231f}, 1.4146},
    {{90.8027f, -2.0831f, 1.4410f}, {91.1528f, -1.6435f, 0.0447f}, 1.4441},
    {{90.9257f, -0.5406f, -0.9208f}, {88.6381f, -0.8985f, -0.7239f}, 1.5381},
    {{6.7747f, -0.2908f, -2.4247f}, {5.8714f, -0.0985f, -2.2286f}, 0.6377},
    {{2.0776f, 0.0795f, -1.1350f}, {0.9033f, -0.0636f, -0.5514f}, 0.9082},
}};

TEST(CieLab, DeltaE2000GivesTheSharmaWuDalalDifferencesToFourPlacesBothWaysRound) {
  for (std::size_t i = 0; i < kSharmaPairs.size(); ++i) {
    // Counts from 1, so the number in a failure message is the position in the table.
    SCOPED_TRACE("pair " + std::to_string(i + 1));
    const Pair& pair = kSharmaPairs[i];
    EXPECT_EQ(fourPlaces(engine::deltaE2000(pair.first, pair.second)), pair.difference);
    // Swapping the colours turns the sign of each difference around, which must not change the
    // distance, even where the hues are opposite.
    EXPECT_EQ(fourPlaces(engine::deltaE2000(pair.second, pair.first)), pair.difference);
  }
  // Compared without rounding: equal colours must give exactly 0, not just a very small number.
  EXPECT_EQ(engine::deltaE2000({42.0f, 10.0f, -20.0f}, {42.0f, 10.0f, -20.0f}), 0.0);
}

// The grey of 10 shows the straight branches at work: 10 / 255 = 0.0392 is under the sRGB limit of
// 0.04045, so it decodes to 0.0392 / 12.92 = 0.00304, and 903.3 times that gives L 2.742. White
// and the full colours take the power curves instead.
TEST(CieLab, SrgbTurnsIntoLabAlongBothBranchesOfEachCurve) {
  struct Case {
    const char* name;
    int r, g, b;
    Lab lab;
  };
  // Near black, both the sRGB decoding and the lightness curve take their straight-line branch;
  // using the power curves there instead gives L 2.91 or 0.79 for the grey of 10.
  const std::array<Case, 6> cases{{
      {"the least grey", 1, 1, 1, {0.2742f, 0.0f, 0.0f}},
      {"a near-black grey", 10, 10, 10, {2.7417f, 0.0f, 0.0f}},
      {"a near-black violet", 8, 4, 14, {1.5371f, 2.5016f, -3.5931f}},
      {"white", 255, 255, 255, {100.0f, 0.0f, 0.0f}},
      {"red", 255, 0, 0, {53.2408f, 80.0925f, 67.2032f}},
      {"blue", 0, 0, 255, {32.2970f, 79.1875f, -107.8602f}},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The table holds channels from 0 to 255, while the function takes them from 0 to 1.
    const Lab lab = engine::labFromSrgb(
        engine::Vec3(static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)) / 255.0f);
    // Tight enough to tell the branches apart: the wrong curve would miss the 2.7417 of the
    // near-black grey by more than 0.1.
    EXPECT_NEAR(lab.L, c.lab.L, 0.002f);
    EXPECT_NEAR(lab.a, c.lab.a, 0.002f);
    EXPECT_NEAR(lab.b, c.lab.b, 0.002f);
  }
}

}  // namespace
