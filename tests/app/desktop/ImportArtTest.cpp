/*
 * Draws small pictures from pixel functions, writes them as PNG files into temporary folders and
 * imports them as level files. The results then go to the level checker, the level parser or a bot
 * that plays them, so an import counts as good only when the rest of the game accepts it. Refused
 * imports are judged by exit code, exact message and the file that had to survive. Most tests call
 * the importer in process; the last one starts the built program through a shell. Tests share no
 * state, since each makes its own folders.
 */
#include "app/desktop/ImportArt.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

#include "app/desktop/CheckLevels.h"
#include "app/scenario/Autoplay.h"
#include "game/art/ArtImport.h"
#include "game/levelfiles/LevelFile.h"
#include "platform/core/Log.h"
#include "platform/render/Png.h"
#include "platform/storage/AtomicFile.h"
#include "support/ScriptedGame.h"
#include "support/TemporaryFolder.h"

namespace {

using engine::Rgba8;
using engine::test::TemporaryFolder;

// The assertion in here returns only from this helper, not from the test that called it; a picture
// that could not be written marks the test as failed, but the test runs on.
void writePicture(const std::filesystem::path& file, int width, int height, Rgba8 (*pixel)(int, int)) {
  engine::Texture image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, pixel(x, y));
  }
  engine::Log log;
  ASSERT_TRUE(engine::writeFileAtomically(file, engine::encodePng(image), log));
}

// The centre 7.5 is the middle of pixels 0 to 15, so this fits a 16 by 16 picture. Pixel (7, 7)
// lies 0.7 away and is yellow, (7, 2) lies 5.5 away and is pink, and the corner (0, 0) at 10.6 is
// fully transparent.
Rgba8 flower(int x, int y) {
  const float d = std::hypot(static_cast<float>(x) - 7.5f, static_cast<float>(y) - 7.5f);
  if (d < 2.5f) return {250, 210, 40, 255};
  if (d < 6.5f) return {240, 120, 170, 255};
  return {0, 0, 0, 0};
}
// Each channel must stay within a byte over 500 by 500 pixels: at x = 499 red is 249 and blue 21,
// and at y = 499 green reaches 255. A taller picture would wrap green around.
Rgba8 sunset(int x, int y) {
  return {static_cast<std::uint8_t>(200 + x / 10), static_cast<std::uint8_t>(y * 255 / 499),
          static_cast<std::uint8_t>(120 - x / 5), 255};
}
// Four blue rows, then white with a red pixel wherever x + y divides by 5. At 12 by 9 that makes
// 48 blue, 48 white and 12 red pixels, because each column of the five lower rows meets one red.
Rgba8 flag(int x, int y) {
  return y < 4 ? Rgba8{30, 60, 200, 255} : (x + y) % 5 ? Rgba8{245, 245, 245, 255} : Rgba8{220, 30, 40, 255};
}

struct Outcome {
  int code;
  std::string out;
  std::string err;
};

// Keeps the two streams apart, so that a test can demand that a good run leaves err empty and a
// refused one leaves out empty.
Outcome importArt(app::AppOptions options) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = app::importArtFile(options, out, err);
  return {code, out.str(), err.str()};
}

TEST(ImportArt, APackOfImportedPicturesChecksCleanAndTheBotWinsEveryLevel) {
  TemporaryFolder pictures;
  TemporaryFolder pack;
  writePicture(pictures / "flower.png", 16, 16, flower);
  writePicture(pictures / "sunset.png", 500, 500, sunset);
  writePicture(pictures / "flag.png", 12, 9, flag);
  const char* names[] = {"flower.png", "sunset.png", "flag.png"};
  // The index goes into the file name, giving level00 to level02 without a gap, which the level
  // check below insists on.
  for (int i = 0; i < 3; ++i) {
    app::AppOptions options;
    options.importArt = (pictures / names[i]).string();
    options.out = (pack / ("level0" + std::to_string(i) + ".toml")).string();
    // Only the sunset sets colours, size, dither and smallest share; the other two pictures go
    // through on the defaults.
    if (i == 1) {
      options.colours = 4;
      options.size = std::pair(20, 20);
      options.dither = 0.3f;
      options.minShare = 5.0f;
    }
    if (i == 2) options.pattern = (pictures / "flag pattern.png").string();
    const Outcome run = importArt(options);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the output begins with this text.
    EXPECT_EQ(run.out.rfind("wrote " + *options.out + ": ", 0), 0u) << run.out;
  }
  engine::Log log;
  const auto pattern = engine::readWholeFile(pictures / "flag pattern.png", game::kMaxPictureBytes, log);
  ASSERT_TRUE(pattern);
  const auto page = engine::decodePng(*pattern, "flag pattern.png", log);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->width(), 1240);
  EXPECT_EQ(page->height(), 1754);
  app::AppOptions packOptions;
  packOptions.levelsDir = pack.path().string();
  std::ostringstream report;
  EXPECT_EQ(app::checkLevels(packOptions, report), 0) << report.str();
  EXPECT_EQ(report.str(), "3 level files, 0 faults\n");

  // The game gets the same options as the check, so the bot plays the imported pack.
  test::ScriptedGame game(packOptions);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(app::runAutoplay(game.app(), 3, out, err), 0) << err.str();
  const std::string lines = out.str();
  // The bot's report has one line for each of the three levels.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 3) << lines;
}

TEST(ImportArt, ABadPictureGetsOneLineAndExitCodeOneAndLeavesTheOldLevelFile) {
  TemporaryFolder folder;
  writePicture(folder / "plain.png", 4, 4, [](int, int) { return Rgba8{9, 9, 9, 255}; });
  engine::test::writeText(folder / "notes.png", "shopping list");
  // An older level file already lies at the output path, so an import that emptied or replaced it
  // before failing would be noticed.
  engine::test::writeText(folder / "level.toml", "old level");
  struct Case {
    const char* picture;
    // Starts with the picture's name, so that joining it to the folder below yields the full path
    // followed by the message.
    std::string line;
  };
  const std::vector<Case> cases = {
      {"plain.png", "plain.png: the picture is all one colour; a design needs two or more"},
      {"notes.png", "notes.png: not a PNG picture"},
      {"missing.png", "missing.png: no such file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    app::AppOptions options;
    options.importArt = (folder / c.picture).string();
    options.out = (folder / "level.toml").string();
    const Outcome run = importArt(options);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "beadshop: " + (folder / c.line).string() + "\n");
    EXPECT_EQ(engine::test::readText(folder / "level.toml"), "old level");
  }
}

TEST(ImportArt, TheImporterNeverWritesOverItsOwnPicture) {
  TemporaryFolder folder;
  writePicture(folder / "self.png", 16, 16, flower);
  // PNG data under a .toml name: without --out the level file is named after the picture with the
  // ending .toml, which here is the picture itself.
  writePicture(folder / "art.toml", 16, 16, flower);
  // One copy serves for all the cases, because both files encode the same flower.
  const std::string self = engine::test::readText(folder / "self.png");
  struct Case {
    const char* name;
    std::string picture;
    std::optional<std::string> out;
    // The path as the message spells it, which keeps the "." of the second case.
    std::filesystem::path overwritten;
  };
  const std::vector<Case> cases = {
      {"the same name", (folder / "self.png").string(), (folder / "self.png").string(), folder / "self.png"},
      {"another path to it", (folder / "self.png").string(), (folder / "." / "self.png").string(),
       folder / "." / "self.png"},
      {"a picture named as its level file", (folder / "art.toml").string(), std::nullopt, folder / "art.toml"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app::AppOptions options;
    options.importArt = c.picture;
    options.out = c.out;
    const Outcome run = importArt(options);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "beadshop: " + c.overwritten.string() +
                           ": is the picture being imported; give the level file another name with --out\n");
    // Compared inside EXPECT_TRUE so that a failure does not print the bytes of a PNG.
    EXPECT_TRUE(engine::test::readText(c.picture) == self) << "the picture was written over";
  }
}

TEST(ImportArt, APictureNameAsLongAsAFolderTakesStillLeavesRoomForTheTemporaryFile) {
  TemporaryFolder folder;
  // The level file's name is then 247 bytes: its temporary file's ending must give way.
  const std::string name = std::string(242, 'l') + ".png";
  writePicture(folder / name, 16, 16, flower);
  app::AppOptions options;
  options.importArt = (folder / name).string();
  const Outcome run = importArt(options);
  ASSERT_EQ(run.code, 0) << run.err;
  const std::filesystem::path levelFile = std::filesystem::path(folder / name).replace_extension(".toml");
  const game::LevelFileResult read = game::parseLevelFile(engine::test::readText(levelFile), levelFile.string());
  ASSERT_TRUE(read.level) << testing::PrintToString(read.faults);
  // The title comes from the file name with its first letter made a capital: 242 letters in, 242
  // out.
  EXPECT_EQ(read.level->title, "L" + std::string(241, 'l'));
}

TEST(ImportArt, ALevelFolderWithAGapChecksAsFaultyAndPlaysTheLevelsBeforeIt) {
  TemporaryFolder pictures;
  TemporaryFolder pack;
  writePicture(pictures / "flag.png", 12, 9, flag);
  for (const char* name : {"level00.toml", "level02.toml"}) {
    app::AppOptions options;
    options.importArt = (pictures / "flag.png").string();
    options.out = (pack / name).string();
    ASSERT_EQ(importArt(options).code, 0);
  }
  // A file that is not named as a level must not be counted; the report below still says 2 level
  // files.
  engine::test::writeText(pack / "readme.txt", "not a level");
  app::AppOptions packOptions;
  packOptions.levelsDir = pack.path().string();
  std::ostringstream report;
  EXPECT_EQ(app::checkLevels(packOptions, report), 1);
  EXPECT_EQ(report.str(),
            (pack / "level01.toml").string() +
                ":1: is missing; level files are numbered from 00 without gaps\n2 level files, 1 fault\n");
}

TEST(ImportArt, TheCheckWarnsOfAColourOfAFewTilesWithoutCallingItAFault) {
  TemporaryFolder pictures;
  TemporaryFolder pack;
  writePicture(pictures / "flag.png", 12, 9, flag);
  app::AppOptions options;
  options.importArt = (pictures / "flag.png").string();
  options.out = (pack / "level00.toml").string();
  ASSERT_EQ(importArt(options).code, 0);
  // Three tiles of a fourth colour in the middle of the white.
  std::string level = engine::test::readText(pack / "level00.toml");
  const auto grid = level.find("grid = \"\"\"\n") + 12;
  // Each find stops at the end of a row and adding one steps onto the next. This line passes two
  // row ends and the line below three more, so five rows lie before the edited one.
  const auto secondRow = level.find('\n', level.find('\n', grid) + 1) + 1;
  const auto fifthRow = level.find('\n', level.find('\n', level.find('\n', secondRow) + 1) + 1) + 1;
  // Three characters replace three, so the row keeps its width and the grid stays rectangular.
  level.replace(fifthRow + 4, 3, "DDD");
  // The new letter gets its colour and its machine too, leaving the small tile count as the one
  // thing to report. Tables in double brackets add to their arrays wherever they stand, so the end
  // of the file will do.
  level +=
      "\n[[colour]]\nletter = \"D\"\nname = \"Green\"\nrgb = [0.25, 0.70, 0.32]\n"
      "\n[[machine]]\nletter = \"D\"\nposition = [2.6, -1.2]\n";
  engine::test::writeText(pack / "level00.toml", level);

  app::AppOptions packOptions;
  packOptions.levelsDir = pack.path().string();
  std::ostringstream report;
  // A warning alone leaves the exit code at 0.
  EXPECT_EQ(app::checkLevels(packOptions, report), 0);
  EXPECT_EQ(report.str(), (pack / "level00.toml").string() +
                              ": warning: colour 'D' (Green) has only 3 tiles, too few for a machine trip (4 or more)\n"
                              "1 level file, 0 faults, 1 warning\n");
}

TEST(ImportArt, TheProgramImportsAPictureAndRefusesALevelFolderWithNothingToPlay) {
  TemporaryFolder folder;
  writePicture(folder / "flag.png", 12, 9, flag);
  // Joins the error stream to the output and returns the exit code, or -1 when no pipe could be
  // opened. Lines longer than the buffer arrive in pieces and are joined again by the appending.
  // The command passes through a shell, so the paths in it must hold no spaces.
  const auto run = [](const std::string& command, std::string& output) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::array<char, 256> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    return pipe ? WEXITSTATUS(pclose(pipe)) : -1;
  };
  std::string imported;
  EXPECT_EQ(run(std::string(BEADSHOP_APP) + " --import-art " + (folder / "flag.png").string(), imported), 0)
      << imported;
  EXPECT_TRUE(std::filesystem::exists(folder / "flag.toml")) << "named after the picture, beside it";
  std::string checked;
  // The folder now holds flag.png and flag.toml, neither of which has a level file's name, so
  // there is nothing to check or play.
  EXPECT_EQ(run(std::string(BEADSHOP_APP) + " --check-levels --levels-dir " + folder.path().string(), checked), 1);
  std::string played;
  EXPECT_EQ(run(std::string(BEADSHOP_APP) + " --headless --frames 1 --levels-dir " + folder.path().string(), played),
            1);
  EXPECT_EQ(played, folder.path().string() + ":1: holds no level files (level00.toml, level01.toml ...)\n");
}

}  // namespace
