// The real program with little room to write: on a disk with only a little space free (a tmpfs of
// that size), or under a file-size limit (`ulimit -f`). What it wins there is kept, as soon as it
// fits, and the game plays on.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/storage/PreferenceKeys.h"
#include "support/ProgramRuns.h"
#include "support/SmallDisk.h"
#include "support/TemporaryFolder.h"

namespace {

namespace keys = game::keys;
using engine::test::TemporaryFolder;

constexpr int kLevels = 10;

// The coins a bot's level line ends with: "level 9: 297.2 s, 17832 frames, 1050 coins".
int coinsAfter(const std::string& levelLine) {
  const std::size_t end = levelLine.rfind(" coins");
  const std::size_t start = levelLine.rfind(' ', end - 1);
  return std::stoi(levelLine.substr(start + 1, end - start - 1));
}

// Lets the bot win kLevels levels on `folder`, the program started through `wrapper` (none when
// empty), and expects every one of them kept.
void expectEveryWonLevelKept(const std::filesystem::path& folder, std::vector<std::string> wrapper) {
  std::vector<std::string> args = std::move(wrapper);
  args.insert(args.end(), {BEADSHOP_APP, "--headless", "--data-dir", folder.string(), "--autoplay", "--levels",
                           std::to_string(kLevels)});
  std::vector<std::string> lines;
  ASSERT_EQ(test::runToEnd(args, lines), 0) << testing::PrintToString(lines);
  std::vector<std::string> levelLines;
  for (const std::string& line : lines) {
    if (line.starts_with("level ")) levelLines.push_back(line);
  }
  ASSERT_EQ(levelLines.size(), static_cast<std::size_t>(kLevels)) << testing::PrintToString(lines);

  TemporaryFolder scratch;
  const test::Prefs stored = test::storedPrefs(folder, scratch.path());
  EXPECT_EQ(stored.at(std::string(keys::CURRENTLEVEL)), engine::PreferenceValue(kLevels))
      << testing::PrintToString(lines);
  EXPECT_EQ(stored.at(std::string(keys::TOTALMONEY)), engine::PreferenceValue(coinsAfter(levelLines.back())));
}

TEST(SmallDisk, TenLevelsWonWithLittleSpaceFreeAreAllKept) {
  for (const int kilobytes : {64, 128, 256}) {
    SCOPED_TRACE(std::to_string(kilobytes) + " KB free");
    test::SmallDisk disk(static_cast<std::size_t>(kilobytes) * 1024);
    if (!disk.unavailable().empty()) GTEST_SKIP() << disk.unavailable();
    expectEveryWonLevelKept(disk.path(), {});
  }
}

TEST(SmallDisk, TenLevelsWonUnderAFileSizeLimitAreAllKeptAndTheLimitEndsNothing) {
  for (const int kilobytes : {64, 128}) {
    SCOPED_TRACE(std::to_string(kilobytes) + " KB a file");
    TemporaryFolder folder;
    expectEveryWonLevelKept(folder.path(),
                            {BEADSHOP_TOOLS_DIR "/with_file_size_limit", std::to_string(kilobytes * 1024)});
  }
}

}  // namespace
