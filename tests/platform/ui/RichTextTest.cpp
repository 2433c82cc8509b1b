/*
 * Parses marked-up strings and compares the plain text and the coloured runs that come out. Color
 * tags that are understood vanish from the plain text and set the colour of what they enclose;
 * anything else stays as ordinary characters. Each run's text is looked up through the parsed
 * object, so the check also covers how runs map onto the plain text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/RichText.h"

namespace engine {
namespace {

// An empty color means that no tag coloured the run, which is different from white.
struct ExpectedRun {
  std::string text;
  std::optional<Vec4> color;
};

constexpr Vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
// The name green stands for half intensity, 128 of 255, not for full green.
constexpr Vec4 kGreen{0.0f, 128.0f / 255.0f, 0.0f, 1.0f};
constexpr Vec4 kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

struct Case {
  const char* name;
  const char* source;
  const char* plain;
  std::vector<ExpectedRun> runs;
};

TEST(RichText, SplitsTagsIntoColoredRuns) {
  // In the nested case closing blue returns to red and not to uncoloured text. Neighbouring runs
  // merge by colour value, so "red" and "#ff0000" side by side give one run.
  const std::vector<Case> cases = {
      {"no tags", "Get Black color bead", "Get Black color bead", {{"Get Black color bead", std::nullopt}}},
      {"empty", "", "", {}},
      {"completion label",
       "Color <Color=Green>B</Color> Complete",
       "Color B Complete",
       {{"Color ", std::nullopt}, {"B", kGreen}, {" Complete", std::nullopt}}},
      {"case-insensitive name and tag", "<COLOR=wHiTe>x</cOlOr>", "x", {{"x", kWhite}}},
      {"hex", "<color=#FF8000>hot</color>", "hot", {{"hot", Vec4(1.0f, 128.0f / 255.0f, 0.0f, 1.0f)}}},
      {"hex with alpha", "<color=#0000ff80>dim</color>", "dim", {{"dim", Vec4(0.0f, 0.0f, 1.0f, 128.0f / 255.0f)}}},
      {"nested",
       "<color=red>a<color=blue>b</color>c</color>d",
       "abcd",
       {{"a", kRed}, {"b", kBlue}, {"c", kRed}, {"d", std::nullopt}}},
      {"same color side by side is one run", "<color=red>a</color><color=#ff0000>b</color>", "ab", {{"ab", kRed}}},
      {"left open runs to the end", "x<color=red>yz", "xyz", {{"x", std::nullopt}, {"yz", kRed}}},
      {"unknown tags stay",
       "<b>bold</b> <size=20>",
       "<b>bold</b> <size=20>",
       {{"<b>bold</b> <size=20>", std::nullopt}}},
      {"unknown color name stays, and so does its close",
       "<color=mauve>x</color>",
       "<color=mauve>x</color>",
       {{"<color=mauve>x</color>", std::nullopt}}},
      {"bad hex stays", "<color=#12345G>x", "<color=#12345G>x", {{"<color=#12345G>x", std::nullopt}}},
      {"short hex stays", "<color=#fff>x", "<color=#fff>x", {{"<color=#fff>x", std::nullopt}}},
      {"close with nothing open stays", "x</color>y", "x</color>y", {{"x</color>y", std::nullopt}}},
      {"unterminated tag stays", "a <color=red", "a <color=red", {{"a <color=red", std::nullopt}}},
      {"a tag right after a stray bracket", "<<color=red>x</color>", "<x", {{"<", std::nullopt}, {"x", kRed}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RichText parsed = RichText::parse(c.source);
    EXPECT_EQ(parsed.plain(), c.plain);
    // Stops the case on a mismatch, because the loop below indexes both lists by the expected
    // count.
    ASSERT_EQ(parsed.runs().size(), c.runs.size());
    for (std::size_t i = 0; i < c.runs.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(parsed.textOf(parsed.runs()[i]), c.runs[i].text);
      // Must stop as well, since the parsed colour is dereferenced next.
      ASSERT_EQ(parsed.runs()[i].color.has_value(), c.runs[i].color.has_value());
      if (c.runs[i].color) {
        const Vec4 got = *parsed.runs()[i].color;
        for (int channel = 0; channel < 4; ++channel) EXPECT_FLOAT_EQ(got[channel], (*c.runs[i].color)[channel]);
      }
    }
  }
}

}  // namespace
}  // namespace engine
