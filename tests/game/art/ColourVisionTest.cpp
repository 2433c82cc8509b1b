/*
 * Checks the simulation of colour deficiencies against the bead palette: which pairs of beads
 * count as look-alikes for one deficiency, that greys come through unchanged, and that a design is
 * judged by its colours two by two. Beads are fetched by name, so the cases follow the palette's
 * own values and hold no copies of them.
 */
#include "game/art/ColourVision.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "game/art/BeadPalette.h"

namespace {

using game::Deficiency;

engine::Vec3 bead(std::string_view name) {
  for (const game::NamedColour& colour : game::beadPalette()) {
    if (colour.name == name) return colour.rgb;
  }
  // An unknown name fails the test without stopping it; the default colour returned next only lets
  // the case run to its end.
  ADD_FAILURE() << "no bead colour " << name;
  return {};
}

TEST(ColourVision, ThePalettesPairsThatADeficiencyBringsTogetherLookAlikeAndOthersDoNot) {
  struct Case {
    Deficiency deficiency;
    std::string_view a;
    std::string_view b;
    bool alike;
  };
  const Case cases[] = {
      {Deficiency::Deuteranopia, "Red", "Green", true},   {Deficiency::Protanopia, "Red", "Brown", true},
      {Deficiency::Protanopia, "Blue", "Purple", true},   {Deficiency::Tritanopia, "Yellow", "Tan", true},
      {Deficiency::Tritanopia, "Green", "Teal", true},    {Deficiency::Deuteranopia, "Red", "Black", false},
      {Deficiency::Protanopia, "Blue", "Yellow", false},  {Deficiency::Tritanopia, "Red", "Green", false},
      {Deficiency::Deuteranopia, "White", "Grey", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(game::nameOf(c.deficiency)) + " " + std::string(c.a) + "-" + std::string(c.b));
    EXPECT_EQ(game::lookAlike(c.deficiency, bead(c.a), bead(c.b)), c.alike);
  }
}

TEST(ColourVision, GreysStayAsTheyAre) {
  for (const Deficiency deficiency : game::kDeficiencies) {
    for (const float grey : {0.0f, 0.5f, 1.0f}) {
      const engine::Vec3 seen = game::seenWith(deficiency, engine::Vec3(grey));
      EXPECT_NEAR(seen.x, grey, 0.01f);
      EXPECT_NEAR(seen.y, grey, 0.01f);
      EXPECT_NEAR(seen.z, grey, 0.01f);
    }
  }
}

TEST(ColourVision, ADesignLooksAlikeWhenAnyTwoOfItsColoursDo) {
  const std::vector<engine::Vec3> tutorial = {bead("Red"), bead("Black"), bead("White")};
  EXPECT_FALSE(game::anyLookAlike(tutorial));
  // Red and Green are a look-alike pair for deuteranopia in the cases above. White stands between
  // them, so comparing only neighbours in the list would miss the pair.
  const std::vector<engine::Vec3> garden = {bead("Red"), bead("White"), bead("Green")};
  EXPECT_TRUE(game::anyLookAlike(garden));
}

}  // namespace
