/*
 * Checks how command line arguments become options, and what the user gets when they are wrong.
 * Most tests call parseCommandLine directly and look at its result: options when the input is
 * good, otherwise an exit code and a text to print. The last one runs the built program through a
 * shell, to see that the same text and code really leave the process.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <array>
#include <cstdio>

#include "app/desktop/CommandLine.h"
#include "support/TemporaryFolder.h"

namespace {

TEST(CommandLine, ReadsEveryOption) {
  // The script must name an existing file, as a missing one is refused, so the source tree's own
  // CMakeLists.txt stands in.
  const auto parsed =
      app::parseCommandLine({"--headless", "--data-dir", "/tmp/beadshop-none", "--level", "3", "--seed", "9", "--fps",
                             "30", "--log", "--frames", "120", "--script", BEADSHOP_SOURCE_DIR "/CMakeLists.txt",
                             "--check-levels", "--screen", "1170x2532"});
  // An ASSERT, because the next line dereferences the optional.
  ASSERT_TRUE(parsed.options);
  const auto& o = *parsed.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.dataDir, "/tmp/beadshop-none");
  EXPECT_EQ(o.level, 3);
  EXPECT_EQ(o.seed, 9u);
  EXPECT_FLOAT_EQ(o.fps, 30.0f);
  EXPECT_TRUE(o.log);
  EXPECT_EQ(o.frames, 120);
  EXPECT_EQ(o.script, BEADSHOP_SOURCE_DIR "/CMakeLists.txt");
  EXPECT_TRUE(o.checkLevels);
  EXPECT_EQ(o.screen, (app::ScreenSize{1170, 2532}));
  // With no arguments at all parsing still succeeds, and the screen falls back to 540 by 960.
  EXPECT_EQ(app::parseCommandLine({}).options->screen, (app::ScreenSize{540, 960}));
}

TEST(CommandLine, ReadsTheImportOptions) {
  const auto parsed =
      app::parseCommandLine({"--import-art", "cat.png", "--colours", "4", "--size", "24x30", "--out", "level10.toml",
                             "--dither", "0.25", "--min-share", "1.5", "--pattern", "cat-pattern.png"});
  ASSERT_TRUE(parsed.options) << parsed.output;
  // 0.25 and 1.5 have exact float forms, so plain equality holds here.
  EXPECT_EQ(parsed.options->dither, 0.25f);
  EXPECT_EQ(parsed.options->minShare, 1.5f);
  EXPECT_EQ(parsed.options->pattern, "cat-pattern.png");
  EXPECT_EQ(parsed.options->importArt, "cat.png");
  EXPECT_EQ(parsed.options->colours, 4);
  EXPECT_EQ(parsed.options->size, std::pair(24, 30));
  EXPECT_EQ(parsed.options->out, "level10.toml");
}

TEST(CommandLine, BadInputGivesOneLineAndExitCodeTwo) {
  // Each row should fail for a single reason: a value out of range, not a number or missing, a
  // file or folder that does not exist, or an option such as --out given without the import it
  // belongs to. The numeric rows include nan because it compares false with every bound, so a
  // check written as "below the minimum" would let it through.
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"--fps", "0"},
      {"--fps", "nan"},
      {"--fps", "inf"},
      {"--fps", "-inf"},
      {"--frames", "x"},
      {"--frames", "0"},
      {"--level", "-1"},
      {"--seed", "q"},
      // A seed that wraps round would be another seed than the one asked for.
      {"--seed", "-1"},
      {"--seed", "18446744073709551616"},
      {"--data-dir"},
      {"stray"},
      {"--script"},
      {"--script", "/no/such/script.txt"},
      {"--import-art", "a.png", "--colours", "7"},
      {"--import-art", "a.png", "--size", "41x3"},
      {"--import-art", "a.png", "--size", "12"},
      {"--import-art", "a.png", "--size", "0x9"},
      {"--out", "x.toml"},
      {"--import-art", "a.png", "--out", ""},
      {"--import-art", "a.png", "--dither", "1.5"},
      {"--import-art", "a.png", "--dither", "nan"},
      {"--import-art", "a.png", "--min-share", "-1"},
      {"--import-art", "a.png", "--min-share", "nan"},
      {"--pattern", "p.png"},
      {"--levels-dir", "/no/such/folder"},
      {"--screen", "540"},
      {"--screen", "540x"},
      {"--screen", "0x960"},
      {"--screen", "540x960x2"},
      {"--screen", "9000x960"},
  };
  for (const auto& args : cases) {
    // Names the arguments in any failure, since all rows share the same checks.
    SCOPED_TRACE(testing::PrintToString(args));
    const auto parsed = app::parseCommandLine(args);
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.exitCode, 2);
    // Must stop here on empty text, where size() - 1 below would wrap round to npos and match a
    // find that found nothing.
    ASSERT_FALSE(parsed.output.empty());
    // The first newline has to be the last character: in a text of 10 characters, at index 9. This
    // rules out both a second line and a missing line end.
    EXPECT_EQ(parsed.output.find('\n'), parsed.output.size() - 1) << parsed.output;
  }
}

TEST(CommandLine, TheLargestSeedIsTakenAsItIs) {
  // The largest value 64 bits hold, one below the seed refused above, so the two tests pin the
  // limit from both sides.
  const auto parsed = app::parseCommandLine({"--seed", "18446744073709551615"});
  ASSERT_TRUE(parsed.options) << parsed.output;
  EXPECT_EQ(parsed.options->seed, 18446744073709551615u);
}

TEST(CommandLine, ALevelsFolderThatIsNoneIsToldWhy) {
  engine::test::TemporaryFolder folder;
  // The two links point at each other, so following either never reaches a folder. The first can
  // be made while its target is still missing, as a symlink does not need one.
  std::filesystem::create_symlink(folder / "round", folder / "loop");
  std::filesystem::create_symlink(folder / "loop", folder / "round");
  engine::test::writeText(folder / "level00.toml", "");
  const std::pair<std::filesystem::path, const char*> cases[] = {
      {folder / "loop", "its links lead round in a loop"},
      {folder / "missing", "no such folder"},
      {folder / "level00.toml", "is not a folder"},
  };
  for (const auto& [path, why] : cases) {
    const auto parsed = app::parseCommandLine({"--levels-dir", path.string()});
    EXPECT_EQ(parsed.exitCode, 2);
    // The whole text is compared, so a change to the wording, the quotes or the help hint has to
    // be made here too.
    EXPECT_EQ(parsed.output, "beadshop: --levels-dir: '" + path.string() + "': " + why + " (see --help)\n");
  }
}

TEST(CommandLine, HelpDescribesTheOptionsAndSucceeds) {
  const auto parsed = app::parseCommandLine({"--help"});
  // Help is no error: it ends with 0 where bad input gives 2.
  EXPECT_EQ(parsed.exitCode, 0);
  EXPECT_NE(parsed.output.find("--data-dir"), std::string::npos);
}

TEST(CommandLine, TheProgramPrintsOneLineAndExitsTwoOnABadOption) {
  // 2>&1 sends the error stream into the pipe too, so the line count below covers both streams.
  FILE* pipe = popen(BEADSHOP_APP " --no-such-option 2>&1", "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  // fgets takes at most 255 characters a call; a longer line arrives in pieces that are joined
  // again.
  std::array<char, 256> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  // pclose waits for the program and returns a wait status, from which WEXITSTATUS takes the exit
  // code.
  const int status = pclose(pipe);
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
}

}  // namespace
