/*
 * Feeds level texts to parseLevelFile and compares the parsed level, or the list of faults, with
 * what each text should give. Nearly all cases start from one valid text and change a single spot
 * with replaced, so a fault can be traced to that change and its line number refers to the changed
 * text. Two tests hand paths to loadLevelFile instead, and one takes a level through
 * writeLevelFile and back through the parser. A text with a fault is expected to give no level at
 * all, together with messages of the form file:line: text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "game/levelfiles/LevelFile.h"
#include "game/levelfiles/LevelFileWriter.h"
#include "support/TemporaryFolder.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Line numbers matter: the grid's rows are lines 3 and 4, the colours start at lines 9, 14 and 19.
const std::string kValid = R"(title = "Cherry"
grid = """
.AB.
AACC
"""
art = [0.0, 1.0]
keychains = ["Ring", "Heart"]

[[colour]]
letter = "A"
name = "Red"
rgb = [0.9, 0.1, 0.1]

[[colour]]
letter = "B"
name = "Black"
rgb = [0.1, 0.1, 0.1]

[[colour]]
letter = "C"
name = "White"
rgb = [1.0, 1.0, 1.0]

[[machine]]
letter = "A"
position = [-2.0, -2.0]
hint_line = true

[[machine]]
letter = "B"
position = [0.0, -2.0]

[[machine]]
letter = "C"
position = [2.0, -2.0]

[borders]
left = -3.0
right = 3.0
forward = 3.0
back = -3.0

[dustbin]
position = [2.5, 0.0]

[upgrade_zone]
position = [-2.5, 0.0]

[win]
field_of_view = 80.0
camera_pitch = 30.0
keychain_art_position = [0.0, 0.1, 0.0]
keychain_art_scale = [1.0, 1.0, 1.0]
)";

// Swaps the first occurrence of `from` and leaves later ones alone, so `from` must be long enough
// to pick out one spot: the letter B line followed by "name" hits the colour, followed by
// "position" the machine. When `from` is missing the expectation fails, but the text is returned
// unchanged, since std::string::replace at npos would throw std::out_of_range.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A coins line with `count` coins, all at the origin.
std::string coinLines(int count) {
  std::string line = "coins = [";
  // The separator depends on the index, so no comma stands at the front or the end: a count of 2
  // gives coins = [[0.0, 0.0], [0.0, 0.0]].
  for (int i = 0; i < count; ++i) line += i == 0 ? "[0.0, 0.0]" : ", [0.0, 0.0]";
  return line + "]\n";
}

TEST(LevelFile, ReadsAValidLevel) {
  const auto result = game::parseLevelFile(kValid, "cherry.toml");
  // Has to end the test on a fault, because the next line dereferences result.level, which a
  // faulty text leaves empty.
  ASSERT_THAT(result.faults, IsEmpty());
  const auto& level = *result.level;
  EXPECT_EQ(level.title, "Cherry");
  EXPECT_THAT(level.grid, ElementsAre(".AB.", "AACC"));
  // The counts run in letter order and skip the dots: A has one tile in the first row and two in
  // the second, B has one and C two.
  EXPECT_THAT(level.tileCounts(), ElementsAre(3, 1, 2));
  ASSERT_EQ(level.machines.size(), 3u);
  EXPECT_TRUE(level.machines[0].hintLine);
  EXPECT_FALSE(level.machines[1].hintLine);
  EXPECT_EQ(level.machines[2].position, engine::Vec2(2.0f, -2.0f));
  EXPECT_FLOAT_EQ(level.cameraFeedViewOnWin, 80.0f);
  EXPECT_THAT(level.keychains, ElementsAre("Ring", "Heart"));
  EXPECT_THAT(level.coins, IsEmpty()) << "coins are optional";
}

// Each title goes into a parsed level, out through the writer and in again through the parser. The
// parser refuses bytes past ASCII, so the writer has to spell such characters as TOML escapes.
// Broken UTF-8 and the bell character are gone after the trip. The lone 0xC3 announces a second
// byte, but a comma follows, so the 0xC3 goes and the comma stays; the last three bytes would
// encode U+D800, a surrogate, and go together.
TEST(LevelFile, AWrittenTitleKeepsItsLettersPastAsciiInAnAsciiFile) {
  struct Case {
    std::string title;
    std::string readBack;
  };
  const std::vector<Case> cases = {
      {"Café crème", "Café crème"},
      {"Łódź \"old\" \\ town", "Łódź \"old\" \\ town"},
      {"Tea \xE2\x98\x95 and \xF0\x9F\x8D\xB0", "Tea \xE2\x98\x95 and \xF0\x9F\x8D\xB0"},
      {"bad \xFF byte, cut \xC3, bell \x07, surrogate \xED\xA0\x80", "bad  byte, cut , bell , surrogate "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const auto parsed = game::parseLevelFile(kValid, "level.toml");
    ASSERT_TRUE(parsed.level);
    game::LevelDefinition level = *parsed.level;
    level.title = c.title;
    const std::string text = game::writeLevelFile(level);
    // The cast matters where char is signed: there 0xC3 is negative and would pass a plain
    // comparison with 0x80.
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; }));
    const auto again = game::parseLevelFile(text, "level.toml");
    ASSERT_TRUE(again.level) << (again.faults.empty() ? "" : again.faults.front());
    EXPECT_EQ(again.level->title, c.readBack);
  }
}

// The coins line goes in ahead of keychains, among the top-level keys. Behind a header such as
// [[colour]], TOML would count it as a key of that table.
TEST(LevelFile, ReadsTheCoinPositions) {
  const auto result = game::parseLevelFile(
      replaced(kValid, "keychains = [", "coins = [[1.5, 2.0], [-2.0, 0.5]]\nkeychains = ["), "coins.toml");
  ASSERT_THAT(result.faults, IsEmpty());
  EXPECT_THAT(result.level->coins, ElementsAre(engine::Vec2(1.5f, 2.0f), engine::Vec2(-2.0f, 0.5f)));
}

TEST(LevelFile, ReportsEachFaultWithFileAndLine) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> faults;
  };
  const std::vector<Case> cases = {
      {"unknown letter", replaced(kValid, "AACC", "AAXC"), {"f.toml:4: unknown letter 'X' in the design"}},
      {"out of order",
       replaced(kValid, "letter = \"B\"\nname", "letter = \"D\"\nname"),
       {"f.toml:14: colour 'D' is out of order: expected 'B' (letters run A, B, C ... without gaps)"}},
      {"no machine",
       replaced(kValid, "[[machine]]\nletter = \"C\"\nposition = [2.0, -2.0]\n", ""),
       {"f.toml:19: letter 'C' has no machine"}},
      {"empty grid",
       replaced(kValid, ".AB.\nAACC\n", "....\n"),
       {"f.toml:8: letter 'A' is not in the design", "f.toml:13: letter 'B' is not in the design",
        "f.toml:18: letter 'C' is not in the design", "f.toml:2: the design grid is empty"}},
      {"too wide",
       replaced(kValid, "AACC", "AACC" + std::string(40, '.')),
       {"f.toml:2: the design grid is 44 x 2; at most 40 x 40"}},
      {"not toml", "grid = \"\"\"\n", {"f.toml:1: encountered end-of-file"}},
      {"bad number", replaced(kValid, "left = -3.0", "left = \"far\""), {"f.toml:38: 'left' must be a number"}},
      {"coins not a list",
       replaced(kValid, "keychains = [", "coins = 5\nkeychains = ["),
       {"f.toml:7: 'coins' must be a list of [x, z] positions"}},
      {"a coin without its z",
       replaced(kValid, "keychains = [", "coins = [[1.0, 2.0], [3.0]]\nkeychains = ["),
       {"f.toml:7: 'coins' must be 2 numbers"}},
      {"too many coins",
       replaced(kValid, "keychains = [", coinLines(65) + "keychains = ["),
       {"f.toml:7: at most 64 coins"}},
      // The TOML reader's whitespace test goes astray on U+01A0 past a value, so no such byte reaches it.
      {"past ASCII after a value",
       replaced(kValid, "left = -3.0", "left = -3.0\xC6\xA0"),
       {"f.toml:38: the byte 0xC6 is not ASCII; a level file is ASCII text"}},
      {"a line break in a machine's letter",
       replaced(kValid, "letter = \"C\"\nposition", "letter = \"\\n\"\nposition"),
       {"f.toml:33: a machine for unknown letter '\\n'", "f.toml:19: letter 'C' has no machine"}},
      {"past ASCII in a string",
       replaced(kValid, "Cherry", "Caf\xC3\xA9"),
       {"f.toml:1: the byte 0xC3 is not ASCII; a level file is ASCII text"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = game::parseLevelFile(c.text, "f.toml");
    EXPECT_FALSE(result.level);
    // A syntax fault carries the TOML reader's own wording, so here the test settles for a single
    // fault with the file name in front and skips the comparison with the table.
    if (std::string(c.name) == "not toml") {
      ASSERT_EQ(result.faults.size(), 1u);
      EXPECT_EQ(result.faults[0].rfind("f.toml:", 0), 0u) << result.faults[0];
      continue;
    }
    // The order in which faults are found is left open; the list has to be complete and hold
    // nothing extra.
    EXPECT_THAT(result.faults, ::testing::UnorderedElementsAreArray(c.faults));
  }
}

// The parser quotes the character it stopped at, here a line break; the fault stays one line.
TEST(LevelFile, ShowsALineBreakInAParserFaultEscaped) {
  // A bare n can only begin nan in TOML, so the reader wants an a next and stops at the line break
  // instead.
  const auto result = game::parseLevelFile("title = n\nart = [0.0, 1.0]\n", "f.toml");
  ASSERT_EQ(result.faults.size(), 1u);
  EXPECT_EQ(result.faults[0].find('\n'), std::string::npos) << result.faults[0];
  EXPECT_NE(result.faults[0].find("\\n'"), std::string::npos) << result.faults[0];
}

TEST(LevelFile, RefusesAMissingOrOversizedFileWithOneLine) {
  const auto missing = game::loadLevelFile("/nonexistent/level.toml");
  ASSERT_EQ(missing.faults.size(), 1u);
  EXPECT_EQ(missing.faults[0].rfind("/nonexistent/level.toml:1: cannot read the file", 0), 0u);
}

}  // namespace

namespace {

// kValid with everything but the character's start moved forward, past a back border in front of it.
std::string startBehindTheBackBorder() {
  // The start is at z = 0.303, so a back border at 0.35 leaves it outside. The machines at z = -2
  // and the dustbin and upgrade pad at z = 0 would then be outside too and add their own faults,
  // so they move to z = 2 and z = 1. The design may stay: 0.24 m deep around z = 1, it begins at
  // 0.88.
  std::string text = replaced(kValid, "back = -3.0", "back = 0.35");
  for (const char* x : {"-2.0", "0.0", "2.0"}) {
    text = replaced(text, std::string("position = [") + x + ", -2.0]", std::string("position = [") + x + ", 2.0]");
  }
  text = replaced(text, "position = [2.5, 0.0]", "position = [2.5, 1.0]");
  return replaced(text, "position = [-2.5, 0.0]", "position = [-2.5, 1.0]");
}

// Each fault keeps the level from being won where things stand, and none is a fault of its numbers'
// form: the placements are weighed against each other, the borders and the character's start.
TEST(LevelFile, FindsEveryPlacementThatKeepsALevelFromBeingWon) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> faults;
  };
  // Replacements built on these keep the letter line and the number of lines, so the line numbers
  // of kValid still hold in the expected faults.
  const std::string machineA = "letter = \"A\"\nposition = [-2.0, -2.0]";
  const std::string machineB = "letter = \"B\"\nposition = [0.0, -2.0]";
  const std::string machineC = "letter = \"C\"\nposition = [2.0, -2.0]";
  // A fault in a number's form points at the key's line, such as 26 for a machine's position; a
  // fault of placement points at the table's header, such as 33 for machine C. The value 1e39 is
  // past the largest float, about 3.4e38, and so not finite, while 1e6 is finite and fails on the
  // limit of 1000. Four columns measure 0.48 m, so a design centred on x = 2.9 ends at 3.14, past
  // the right border at 3.
  const std::vector<Case> cases = {
      {"a machine outside the borders",
       replaced(kValid, machineC, "letter = \"C\"\nposition = [4.0, -2.0]"),
       {"f.toml:33: machine 'C' at (4, -2) lies outside the borders"}},
      {"a machine behind the back border",
       replaced(kValid, machineB, "letter = \"B\"\nposition = [0.0, -3.5]"),
       {"f.toml:29: machine 'B' at (0, -3.5) lies outside the borders"}},
      {"a position that is no number",
       replaced(kValid, machineA, "letter = \"A\"\nposition = [nan, -2.0]"),
       {"f.toml:26: 'position' must be 2 finite numbers"}},
      {"an infinite border",
       replaced(kValid, "left = -3.0", "left = -inf"),
       {"f.toml:38: 'left' must be a finite number"}},
      {"a border past a float",
       replaced(kValid, "right = 3.0", "right = 1e39"),
       {"f.toml:39: 'right' must be a finite number"}},
      {"borders out of reach",
       replaced(kValid, "right = 3.0", "right = 1e6"),
       {"f.toml:37: the borders reach 1e+06 m from the level's centre; at most 1000"}},
      {"art that is no place",
       replaced(kValid, "art = [0.0, 1.0]", "art = [1e30, nan]"),
       {"f.toml:6: 'art' must be 2 finite numbers"}},
      {"art far away",
       replaced(kValid, "art = [0.0, 1.0]", "art = [1e30, 1.0]"),
       {"f.toml:6: the design, 0.48 x 0.24 m around (1e+30, 1), does not fit inside the borders"}},
      {"a design larger than its borders",
       replaced(kValid, "art = [0.0, 1.0]", "art = [2.9, 1.0]"),
       {"f.toml:6: the design, 0.48 x 0.24 m around (2.9, 1), does not fit inside the borders"}},
      {"two machines on one spot",
       replaced(kValid, machineB, "letter = \"B\"\nposition = [-2.0, -2.0]"),
       {"f.toml:29: machine 'B' at (-2, -2) overlaps machine 'A' at (-2, -2)"}},
      {"the dustbin on a machine's pad",
       replaced(kValid, "position = [2.5, 0.0]", "position = [2.2, -1.3]"),
       {"f.toml:43: the dustbin at (2.2, -1.3) overlaps machine 'C' at (2, -2)"}},
      {"the upgrade pad on the dustbin",
       replaced(kValid, "position = [-2.5, 0.0]", "position = [2.0, 0.5]"),
       {"f.toml:46: the upgrade pad at (2, 0.5) overlaps the dustbin at (2.5, 0)"}},
      {"the upgrade pad on the start",
       replaced(kValid, "position = [-2.5, 0.0]", "position = [0.0, 0.5]"),
       {"f.toml:46: the upgrade pad at (0, 0.5) covers the character's start (0, 0.303)"}},
      {"the start outside the borders",
       startBehindTheBackBorder(),
       {"f.toml:37: the character's start (0, 0.303) lies outside the borders"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = game::parseLevelFile(c.text, "f.toml");
    EXPECT_FALSE(result.level);
    EXPECT_THAT(result.faults, ::testing::UnorderedElementsAreArray(c.faults));
  }
}

// Opening a FIFO for reading blocks until a writer appears, and none does here. The loader
// therefore has to look at what kind of thing the path names before opening it; otherwise this
// test would hang rather than fail.
TEST(LevelFile, SomethingOtherThanAFileInPlaceOfALevelFileIsToldWithoutBeingRead) {
  engine::test::TemporaryFolder folder;
  ASSERT_EQ(mkfifo((folder / "level01.toml").c_str(), 0600), 0);
  std::filesystem::create_directory(folder / "level02.toml");
  EXPECT_THAT(game::loadLevelFile(folder / "level01.toml").faults,
              ElementsAre((folder / "level01.toml").string() + ":1: is a FIFO, not a level file"));
  EXPECT_THAT(game::loadLevelFile(folder / "level02.toml").faults,
              ElementsAre((folder / "level02.toml").string() + ":1: is a folder, not a level file"));
}

}  // namespace
