#include "game/art/Dithering.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Lab;

TEST(Dithering, AFlatGreyBetweenTwoBeadsMixesThemInProportionAndLeavesEmptyCellsOut) {
  const std::vector<Lab> palette{{10.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f}};
  constexpr int kSide = 10;
  // A grey 40 % of the way from the dark bead to the light one, with an empty column.
  std::vector<std::optional<Lab>> cells(kSide * kSide, Lab{42.0f, 0.0f, 0.0f});
  for (int y = 0; y < kSide; ++y) cells[static_cast<std::size_t>(y * kSide + 4)].reset();

  struct Case {
    const char* name;
    float strength;
    int lightLeast;
    int lightMost;
  };
  // Full strength gives the grey's own share of light beads, 40 % of the 90 (a little less, as
  // the error handed past the edges is lost); half strength hands on half the error, so fewer;
  // none leaves every cell on its nearest bead.
  const std::vector<Case> cases = {{"off", 0.0f, 0, 0}, {"half", 0.5f, 10, 30}, {"full", 1.0f, 31, 38}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<int> beads = game::ditherCells(cells, kSide, kSide, palette, c.strength);
    int light = 0;
    for (std::size_t i = 0; i < beads.size(); ++i) {
      if (!cells[i]) {
        EXPECT_EQ(beads[i], -1);
        continue;
      }
      ASSERT_GE(beads[i], 0);
      light += beads[i];
    }
    EXPECT_GE(light, c.lightLeast);
    EXPECT_LE(light, c.lightMost);
  }
}

TEST(Dithering, ACellTakesTheNearestBeadByCiede2000) {
  // A light grey is nearer a pale yellow than a darker grey in CIE76 (10.5 against 11), but
  // CIEDE2000, as the eye, weighs a lightness step near white less than a step away from grey.
  const std::vector<Lab> palette{{70.0f, 0.0f, 0.0f}, {81.0f, 0.0f, 10.5f}};
  const std::vector<std::optional<Lab>> cells{Lab{81.0f, 0.0f, 0.0f}};
  ASSERT_GT(engine::labDistanceSquared(*cells[0], palette[0]), engine::labDistanceSquared(*cells[0], palette[1]));
  EXPECT_EQ(game::ditherCells(cells, 1, 1, palette, 0.0f), (std::vector<int>{0}));
}

}  // namespace
