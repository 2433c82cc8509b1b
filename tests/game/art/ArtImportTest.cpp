/*
 * Checks the import of PNG pictures as bead levels, from size and colours to letters, dithering
 * and refusals. Pictures are painted in memory by `picture` or `pixelArt`, encoded to PNG bytes
 * and given to game::importArt, so no image files are needed. A result holds either a level or a
 * fault text, which is why a test asserts the level before it reads the grid. Grid letters follow
 * the order of the level's colours: A is the first name, B the second.
 */
#include "game/art/ArtImport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "game/levelfiles/LevelFile.h"
#include "game/levelfiles/LevelFileWriter.h"
#include "platform/render/Png.h"

namespace {

using engine::Rgba8;

std::vector<std::byte> picture(int width, int height, const std::function<Rgba8(int, int)>& pixel) {
  engine::Texture image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, pixel(x, y));
  }
  return engine::encodePng(image);
}

// Pixel art from rows of keys, each key a colour; '.' is clear.
std::vector<std::byte> pixelArt(const std::vector<std::string>& rows, const std::map<char, Rgba8>& colours) {
  return picture(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), [&](int x, int y) {
    return colours.at(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
  });
}

const Rgba8 kClear{0, 0, 0, 0};
const Rgba8 kScarlet{230, 30, 40, 255};
const Rgba8 kSnow{250, 250, 250, 255};
const Rgba8 kInk{20, 20, 30, 255};
const Rgba8 kLeaf{50, 170, 60, 255};

std::vector<std::string> namesOf(const game::LevelDefinition& level) {
  std::vector<std::string> names;
  for (const auto& colour : level.colours) names.push_back(colour.name);
  return names;
}

// Rows end at their last bead, so they differ in length and the longest one gives the width. The
// heart's top row is 8 characters in a level 9 wide.
std::size_t widthOf(const game::LevelDefinition& level) {
  std::size_t width = 0;
  for (const auto& row : level.grid) width = std::max(width, row.size());
  return width;
}

// Each case goes through the import and then through the level writer and parser, so a level that
// looks right but would not load still fails.
TEST(ArtImport, TurnsPicturesIntoLevelsTheLoaderAccepts) {
  // A heart with a shine, clear round it; a border of clear pixels is cut away.
  const auto heart = pixelArt({"...........", "..SS...SS..", ".SWSS.SSSS.", ".SSSSSSSSS.", "..SSSSSSS..", "...SSSSS...",
                               "....SSS....", ".....S.....", "..........."},
                              {{'.', kClear}, {'S', kScarlet}, {'W', kSnow}});
  // A dark ring on white with soft edges, as a logo drawn smooth would be.
  const auto logo = picture(120, 120, [](int x, int y) {
    // The ring is dark within 8 pixels of radius 40, then fades over one more pixel. 59.5 is the
    // middle of pixels 0 to 119, which keeps the ring centred.
    const float d = std::abs(std::hypot(static_cast<float>(x) - 59.5f, static_cast<float>(y) - 59.5f) - 40.0f);
    // At most 230, so the blue channel below ends at 25 + 230 = 255 and does not wrap.
    const auto t = static_cast<std::uint8_t>(std::clamp(d - 8.0f, 0.0f, 1.0f) * 230.0f);
    return Rgba8{static_cast<std::uint8_t>(20 + t), static_cast<std::uint8_t>(20 + t),
                 static_cast<std::uint8_t>(25 + t), 255};
  });
  // A smooth sweep of colour, as a photo would be.
  const auto gradient = picture(400, 200, [](int x, int y) {
    return Rgba8{static_cast<std::uint8_t>(x * 255 / 399), static_cast<std::uint8_t>(60 + y * 150 / 199),
                 static_cast<std::uint8_t>(255 - x * 255 / 399), 255};
  });
  // Tall pixel art, scaled down to fit 40 rows keeping its aspect.
  const auto tall = picture(30, 90, [](int x, int y) { return (x / 10 + y / 10) % 2 ? kInk : kLeaf; });

  struct Case {
    const char* name;
    std::vector<std::byte> file;
    game::ArtImportOptions options;
    std::size_t width;
    std::size_t height;
    std::vector<std::string> colours;
    bool pixelArt;
    std::vector<std::string> grid;  // checked when given
  };
  game::ArtImportOptions threeColours;
  threeColours.colours = 3;
  game::ArtImportOptions smallBox;
  smallBox.maxWidth = 20;
  smallBox.maxHeight = 20;
  smallBox.fillBox = true;
  // The heart is 11 x 9 with its border and 9 x 7 without. White is only one of its 37 beads, yet
  // it stays, as a design needs two colours. In the box case the size fits the whole picture being
  // scaled to 20 wide, about 1.8 times, before the border goes: that leaves 16 x 12, where the
  // bare heart would have been 20 wide.
  const std::vector<Case> cases = {
      {"pixel art with clear pixels",
       heart,
       {},
       9,
       7,
       {"Red", "White"},
       true,
       {".AA...AA", "ABAA.AAAA", "AAAAAAAAA", ".AAAAAAA", "..AAAAA", "...AAA", "....A"}},
      {"two-colour logo", logo, {}, 40, 40, {"White", "Black"}, true, {}},
      {"photo-like gradient", gradient, {}, 40, 20, {}, false, {}},
      {"gradient in three colours", gradient, threeColours, 40, 20, {}, false, {}},
      {"tall picture", tall, {}, 13, 40, {"Green", "Black"}, true, {}},
      {"scaled up to a box", heart, smallBox, 16, 12, {"Red", "White"}, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::byte> file = c.file;
    const game::ArtImportResult result = game::importArt(file, c.options);
    ASSERT_TRUE(result.level) << result.fault;
    const game::LevelDefinition& level = *result.level;
    EXPECT_EQ(widthOf(level), c.width);
    EXPECT_EQ(level.grid.size(), c.height);
    EXPECT_EQ(result.pixelArt, c.pixelArt);
    // An empty list leaves the names unchecked, as for the gradients, where only the count and the
    // uniqueness of names are tested.
    if (!c.colours.empty()) {
      EXPECT_EQ(namesOf(level), c.colours);
    }
    // Zero means that no number of colours was asked for; the range of two to six below holds
    // either way.
    if (c.options.colours != 0) {
      EXPECT_EQ(level.colours.size(), static_cast<std::size_t>(c.options.colours));
    }
    EXPECT_GE(level.colours.size(), 2u);
    EXPECT_LE(level.colours.size(), 6u);
    const std::vector<std::string> names = namesOf(level);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
        << "every colour has a name of its own";
    if (!c.grid.empty()) {
      EXPECT_EQ(level.grid, c.grid);
    }

    // Writing and parsing must give back the same grid, with one machine for each colour. The last
    // two checks keep the dustbin left of the right border and the upgrade zone right of the left
    // one.
    const game::LevelFileResult again = game::parseLevelFile(game::writeLevelFile(level), "imported.toml");
    ASSERT_TRUE(again.level) << (again.faults.empty() ? "" : again.faults.front());
    EXPECT_EQ(again.level->grid, level.grid);
    EXPECT_EQ(again.level->machines.size(), level.colours.size());
    EXPECT_LT(again.level->dustbin.x, again.level->borderXRight);
    EXPECT_GT(again.level->upgradeZone.x, again.level->borderXLeft);
  }
}

// Of the 30 beads 18 are green, 6 red and 6 black. Letters given by coverage would make green A;
// instead the last row, RRRKKK, must read AAABBB.
TEST(ArtImport, ANamedRedTakesLetterAAndBlackLetterBAsTheHintsSayThem) {
  // Green covers the most, yet Red and Black keep the letters the hints name.
  auto file =
      pixelArt({"GGGGGG", "GGGGGG", "GGGGGG", "RRRKKK", "RRRKKK"}, {{'G', kLeaf}, {'R', kScarlet}, {'K', kInk}});
  const auto result = game::importArt(file, {});
  ASSERT_TRUE(result.level) << result.fault;
  EXPECT_EQ(namesOf(*result.level), (std::vector<std::string>{"Red", "Black", "Green"}));
  EXPECT_EQ(result.level->grid.back(), "AAABBB");
}

// A refusal leaves the level empty and gives a fault whose exact wording is part of the check, so
// a changed message must be changed here too.
TEST(ArtImport, RefusesPicturesThatMakeNoDesign) {
  engine::Texture big(8, 8, kScarlet);
  const auto whole = engine::encodePng(big);
  struct Case {
    const char* name;
    std::vector<std::byte> file;
    const char* fault;
  };
  const std::vector<Case> cases = {
      {"one colour", whole, "the picture is all one colour; a design needs two or more"},
      {"all clear",
       picture(6, 6,
               [](int, int) {
                 // The pixels have a red in them but zero alpha, so it is the alpha that must
                 // decide, and the fault is not the one for a single colour.
                 return Rgba8{200, 10, 10, 0};
               }),
       "the picture is clear all over; a design needs opaque pixels"},
      {"not a picture", std::vector<std::byte>(64, std::byte{'#'}), "not a PNG picture"},
      {"cut short", std::vector<std::byte>(whole.begin(), whole.end() - 30), "the picture is cut short"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::byte> file = c.file;
    const auto result = game::importArt(file, {});
    EXPECT_FALSE(result.level);
    EXPECT_EQ(result.fault, c.fault);
  }
}

// Of the 80 cells 46 are navy, 31 are in the two reds and 3 are sky, a share of 3.75 percent. The
// default minimum is above that, so the sky cells turn into navy, their nearest colour, and the
// last row becomes all B. With a minimum of 0 they stay as C. Red is A although navy covers more.
TEST(ArtImport, ColoursNobodyTellsApartMakeOneBeadAndRareOnesMergeIntoTheirNearest) {
  const Rgba8 kScarletToo{231, 30, 40, 255};  // 1/255 from kScarlet
  const Rgba8 kSky{120, 170, 240, 255};
  const Rgba8 kNavy{20, 40, 110, 255};
  // A heart drawn in two reds one step apart, chequered, with three sky-blue cells on navy.
  const std::vector<std::string> rows = {"NNNNNNNNNN", "NRrNNNRrNN", "NrRrNrRrRN", "NRrRrRrRrN",
                                         "NNrRrRrRNN", "NNNRrRrNNN", "NNNNrRNNNN", "NSSSNNNNNN"};
  const std::map<char, Rgba8> colours{{'N', kNavy}, {'R', kScarlet}, {'r', kScarletToo}, {'S', kSky}};
  struct Case {
    const char* name;
    float minShare;
    std::vector<std::string> names;
    std::string lastRow;
  };
  const std::vector<Case> cases = {
      {"three sky cells are too few for a trip", game::kDefaultMinShare, {"Red", "Navy"}, "BBBBBBBBBB"},
      {"every colour kept", 0.0f, {"Red", "Navy", "Blue"}, "BCCCBBBBBB"},
      {"a share of a fifth takes the sky but never the last two", 20.0f, {"Red", "Navy"}, "BBBBBBBBBB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto file = pixelArt(rows, colours);
    game::ArtImportOptions options;
    options.minShare = c.minShare;
    const auto result = game::importArt(file, options);
    ASSERT_TRUE(result.level) << result.fault;
    EXPECT_EQ(namesOf(*result.level), c.names);
    // The source row is NrRrNrRrRN; both r and R must come out as A.
    EXPECT_EQ(result.level->grid[2], "BAAABAAAAB") << "the two reds are one bead, not a chequer";
    EXPECT_EQ(result.level->grid.back(), c.lastRow);
  }
}

TEST(ArtImport, PhotosAreDitheredGentlyByDefaultAndPixelArtNotAtAll) {
  // A sweep from black to white: undithered it falls into bands, dithered the bands mix at their
  // edges, so more cells differ from their left neighbour.
  const auto sweep = picture(400, 100, [](int x, int) {
    const auto v = static_cast<std::uint8_t>(x * 255 / 399);
    return Rgba8{v, v, v, 255};
  });
  // Counts the cells that differ from their left neighbour, row by row, as a measure of how mixed
  // the bands are.
  const auto changes = [](const game::LevelDefinition& level) {
    int count = 0;
    for (const auto& row : level.grid) {
      for (std::size_t x = 1; x < row.size(); ++x) count += row[x] != row[x - 1];
    }
    return count;
  };
  struct Case {
    const char* name;
    float dither;
    float used;
  };
  // A negative strength asks for the default, and the result reports the strength really used: -1
  // must come back as game::kPhotoDither.
  const std::vector<Case> cases = {{"off", 0.0f, 0.0f}, {"default", -1.0f, game::kPhotoDither}, {"full", 1.0f, 1.0f}};
  std::vector<int> seen;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto file = sweep;
    game::ArtImportOptions options;
    options.colours = 3;
    options.dither = c.dither;
    const auto result = game::importArt(file, options);
    // A failed assert leaves the whole test, so `seen` has all three entries by the time it is
    // indexed below.
    ASSERT_TRUE(result.level) << result.fault;
    EXPECT_FALSE(result.pixelArt);
    EXPECT_EQ(result.dither, c.used);
    EXPECT_EQ(result.level->colours.size(), 3u);
    seen.push_back(changes(*result.level));
  }
  // The 400 x 100 sweep becomes 40 x 10 cells. Three colours make three bands, so two edges in
  // each row and 20 changes.
  EXPECT_EQ(seen[0], 2 * 10) << "two band edges in each of the ten rows";
  EXPECT_GT(seen[1], seen[0]);
  EXPECT_GT(seen[2], seen[1]);

  // Two flat halves of a photo, each well off its bead's colour: dithering mixes shades between
  // the picture's colours, not the difference between a colour and the bead named after it.
  const auto halves = picture(200, 100, [](int x, int y) {
    // The grain moves a channel by 0 to 8, so each half is many close shades and the picture
    // counts as a photo, which is checked below.
    const auto grain = static_cast<std::uint8_t>((x * 7 + y * 13) % 9);
    const auto other = static_cast<std::uint8_t>((x * 3 + y * 5) % 9);
    return x < 100 ? Rgba8{static_cast<std::uint8_t>(194 + grain), 168, static_cast<std::uint8_t>(146 + other), 255}
                   : Rgba8{30, static_cast<std::uint8_t>(106 + grain), static_cast<std::uint8_t>(156 + other), 255};
  });
  game::ArtImportOptions fullDither;
  fullDither.dither = 1.0f;
  auto halvesFile = halves;
  const auto flat = game::importArt(halvesFile, fullDither);
  ASSERT_TRUE(flat.level) << flat.fault;
  EXPECT_FALSE(flat.pixelArt);
  for (const auto& row : flat.level->grid) {
    // 200 pixels become 40 cells, so each half is 20 wide; row[0] and row[20] are the first cells
    // of the two halves.
    EXPECT_EQ(row, std::string(20, row[0]) + std::string(20, row[20])) << "no speckles in a flat half";
  }

  auto heart = pixelArt({"SSWSS", "SSSSS", ".SSS."}, {{'.', kClear}, {'S', kScarlet}, {'W', kSnow}});
  // With no minimum share, merging cannot touch the one white bead among 13, so a changed top row
  // would point to dithering.
  game::ArtImportOptions keepAll;
  keepAll.minShare = 0.0f;
  const auto art = game::importArt(heart, keepAll);
  ASSERT_TRUE(art.level) << art.fault;
  EXPECT_TRUE(art.pixelArt);
  EXPECT_EQ(art.dither, 0.0f);
  EXPECT_EQ(art.level->grid[0], "AABAA");
}

}  // namespace
