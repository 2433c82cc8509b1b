// The real program in an environment that works against it: a file-size limit, a second copy on
// the same data folder, stop signals, FIFOs in place of its files. Whatever happens, the progress
// stored before is still there afterwards, and nothing hangs.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "game/storage/PreferenceKeys.h"
#include "support/ChildProcess.h"
#include "support/DumpReading.h"
#include "support/ProgramRuns.h"
#include "support/ScriptedGame.h"
#include "support/TemporaryFolder.h"

namespace {

namespace keys = game::keys;
using engine::test::readText;
using engine::test::TemporaryFolder;
using engine::test::writeText;
using test::countContaining;
using test::dumpIn;
using test::headless;
using test::runToEnd;
using test::storedPrefs;

// A point on the steady clock, so setting the system time neither shortens nor stretches a wait.
std::chrono::steady_clock::time_point deadline() { return test::programDeadline(); }

// A file-size limit under the 32 KB a WAL database's shared-memory file needs, over everything else
// the game writes.
constexpr int kFileSizeLimit = 16384;
// A script line that keeps the program running until a test stops it.
constexpr std::string_view kRunOn = "wait 100000\n";

// Runs the program to its end, so on return the coins are in the database and no copy holds the
// folder.
void earnCoins(const TemporaryFolder& folder, int coins) {
  const std::filesystem::path script = folder / "earn.script";
  writeText(script, "call GameManager.updateMoney " + std::to_string(coins) + "\nframes 2\n");
  std::vector<std::string> lines;
  ASSERT_EQ(runToEnd(headless(folder.path(), script), lines), 0) << testing::PrintToString(lines);
}

// Looks for ".damaged" anywhere in the name, so text before or after it does not matter. The
// directory order is unspecified, which is harmless while callers compare with an empty list.
std::vector<std::string> damagedCopies(const TemporaryFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    if (entry.path().filename().string().find(".damaged") != std::string::npos) {
      names.push_back(entry.path().filename());
    }
  }
  return names;
}

TEST(HostileEnvironment, AFileSizeLimitAtStartLeavesTheGoodPreferencesUntouchedAndPlaysOnThem) {
  TemporaryFolder folder;
  earnCoins(folder, 3000);
  const std::filesystem::path database = folder / "prefs.sqlite3";
  const std::string before = readText(database);
  // The database has to fit under the limit itself, so that the limit strikes the shared-memory
  // file and not a database already too large.
  ASSERT_LT(before.size(), static_cast<std::size_t>(kFileSizeLimit));

  const std::filesystem::path script = folder / "full.script";
  writeText(script, "frames 2\ncall GameManager.updateMoney 5\ndump\n");
  std::vector<std::string> args = headless(folder.path(), script);
  // The wrapper goes in front of the whole command: first the limit in bytes, then the program
  // with its arguments.
  args.insert(args.begin(), {BEADSHOP_TOOLS_DIR "/with_file_size_limit", std::to_string(kFileSizeLimit)});
  std::vector<std::string> lines;
  ASSERT_EQ(runToEnd(args, lines), 0) << testing::PrintToString(lines);
  const std::string dump = dumpIn(lines);
  // 3000 stored coins plus the script's 5: the sum shows that the good database was read, not
  // replaced by defaults.
  EXPECT_EQ(test::dumpedPrefs(dump)[std::string(keys::TOTALMONEY)], engine::PreferenceValue(3005))
      << "the run played on the coins it read";
  EXPECT_EQ(countContaining(dump, "progress is not being saved"), 1) << dump;

  // EXPECT_TRUE around the comparison keeps a failure from printing the database's bytes.
  EXPECT_TRUE(readText(database) == before) << "the good database was changed";
  EXPECT_EQ(damagedCopies(folder), std::vector<std::string>{});
  // Read back without the limit: the 5 coins lived only in the limited run's memory.
  EXPECT_EQ(storedPrefs(folder)[std::string(keys::TOTALMONEY)], engine::PreferenceValue(3000));
}

TEST(HostileEnvironment, AnalyticsLinesUnderAFileSizeLimitStayWhole) {
  TemporaryFolder folder;
  const std::filesystem::path analytics = folder / "analytics.jsonl";
  // A whole line ending 10 bytes under the limit: no next line fits.
  const std::string opening = "{\"event\": \"earlier\", \"pad\": \"";
  const std::string closing = "\"}\n";
  // The line is 16384 - 10 = 16374 bytes long. Opening and closing take 29 and 3 of them, the
  // newline included, which leaves 16342 for the padding.
  const std::string earlier =
      opening + std::string(kFileSizeLimit - 10 - opening.size() - closing.size(), 'x') + closing;
  writeText(analytics, earlier);

  const std::filesystem::path script = folder / "frames.script";
  writeText(script, "frames 3\ndump\n");
  std::vector<std::string> args = headless(folder.path(), script);
  args.insert(args.begin(), {BEADSHOP_TOOLS_DIR "/with_file_size_limit", std::to_string(kFileSizeLimit)});
  std::vector<std::string> lines;
  ASSERT_EQ(runToEnd(args, lines), 0) << testing::PrintToString(lines);
  // Ten bytes would still have fitted, so an append cut short by the limit would show up here as a
  // tail after the earlier line.
  EXPECT_TRUE(readText(analytics) == earlier) << "a cut line was left in the file";
  const std::string dump = dumpIn(lines);
  // The closing quote in the searched text pins the end of the message as the dump prints it.
  EXPECT_EQ(countContaining(dump, "analytics.jsonl: cannot append (File too large)\""), 1) << dump;
}

TEST(HostileEnvironment, ASecondCopyOnTheSameDataFolderSaysSoAndExitsTwoLeavingTheFirstOnesProgress) {
  TemporaryFolder folder;
  const std::filesystem::path script = folder / "first.script";
  writeText(script, "call GameManager.updateMoney 3000\ndump\n" + std::string(kRunOn));
  test::ChildProcess first(headless(folder.path(), script));
  // The dump's line proves that the first copy is up and has its coins; starting the second one
  // sooner could let it win the folder.
  ASSERT_TRUE(first.readLines(1, deadline()));

  const std::filesystem::path second = folder / "second.script";
  writeText(second, "call GameManager.updateMoney 1000\nframes 2\n");
  // The refusal has to be the same for a headless copy and for one with a window, which SDL's
  // offscreen and dummy drivers let run without a display or sound card.
  const std::vector<std::string> secondCopies[] = {
      headless(folder.path(), second),
      {"/usr/bin/env", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", BEADSHOP_APP, "--data-dir",
       folder.path().string(), "--script", second.string()},
  };
  for (const std::vector<std::string>& copy : secondCopies) {
    SCOPED_TRACE(copy.front());
    std::vector<std::string> lines;
    EXPECT_EQ(runToEnd(copy, lines), 2);
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("already running"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(folder.path().string()), std::string::npos) << lines[0];
  }

  // The first copy must have ended before the database is read, so that its last coins are stored.
  EXPECT_EQ(test::exitCodeOf(first.signalAndWait(SIGTERM, deadline())), 0);
  // The first copy also picked up the level's few coins while it ran on.
  const test::Prefs stored = storedPrefs(folder);
  // std::get throws on a value of another type, so the type is asserted first.
  ASSERT_TRUE(std::holds_alternative<int>(stored.at(std::string(keys::TOTALMONEY))));
  const int coins = std::get<int>(stored.at(std::string(keys::TOTALMONEY)));
  EXPECT_GE(coins, 3000);
  // The second copy's 1000 on top of the first one's 3000 would reach 4000, which is why the bound
  // lies there.
  EXPECT_LT(coins, 4000) << "the second copy's 1000 coins went into the first one's database";
}

TEST(HostileEnvironment, TwoFirstStartsAtOnceRunOneCopyAndDamageNothing) {
  constexpr int kRounds = 4;
  // Which copy gets the folder depends on timing, so the start is tried several times, each on a
  // fresh folder.
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    TemporaryFolder folder;
    const std::filesystem::path script = folder / "earn.script";
    writeText(script, "call GameManager.updateMoney 1000\nframes 2\n");
    test::ChildProcess one(headless(folder.path(), script), true);
    test::ChildProcess other(headless(folder.path(), script), true);
    // Both are already running when the first wait begins, so waiting for them in turn does not
    // put their starts in order.
    const int codes[] = {test::exitCodeOf(one.waitForEnd(deadline())), test::exitCodeOf(other.waitForEnd(deadline()))};
    // Both may also run one after the other, when the first is done before the second starts.
    const bool oneRefused = (codes[0] == 0 && codes[1] == 2) || (codes[0] == 2 && codes[1] == 0);
    const bool oneAfterTheOther = codes[0] == 0 && codes[1] == 0;
    EXPECT_TRUE(oneRefused || oneAfterTheOther) << codes[0] << " " << codes[1];
    EXPECT_EQ(damagedCopies(folder), std::vector<std::string>{});
    // A refused copy, exit code 2, adds nothing and leaves 1000. Copies that ran in turn each add
    // 1000, the later one to what the earlier one stored.
    EXPECT_EQ(storedPrefs(folder)[std::string(keys::TOTALMONEY)], engine::PreferenceValue(oneRefused ? 1000 : 2000));
  }
}

// Paints a tile, stops the program by signal and starts it again on the same folder, where the
// count of placed beads must come back unchanged.
TEST(HostileEnvironment, StopSignalsSaveThePaintedArtAsOnAPauseAndEndTheRunCleanly) {
  struct Case {
    const char* name;
    int signal;
    bool window;
  };
  const Case cases[] = {
      {"SIGTERM", SIGTERM, false},
      {"SIGHUP", SIGHUP, false},
      {"SIGINT", SIGINT, false},
      {"SIGINT to a window running a script", SIGINT, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryFolder folder;
    const std::filesystem::path script = folder / "paint.script";
    writeText(script,
              "wait 1\nclick StartingRoomManager.OkButtonAssignTask\nwait 1\nwalkto LevelManager.MachineList[0]\n"
              "wait 1.5\nwalkto DesignManager.colorTile[0].alphabetList[0]\nframes 1\ndump\n" +
                  std::string(kRunOn));
    std::vector<std::string> args{BEADSHOP_APP, "--data-dir", folder.path().string(), "--level",
                                  "1",          "--script",   script.string()};
    // The environment prefix belongs before the program's name, while --headless is one of its
    // arguments and goes right after it.
    if (c.window) {
      args.insert(args.begin(), {"/usr/bin/env", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
    } else {
      args.insert(args.begin() + 1, "--headless");
    }
    test::ChildProcess game(args);
    ASSERT_TRUE(game.readLines(1, deadline()));
    // Takes the first number of the dump's "placed" list as text; the same cut from the second
    // run's dump is compared with it below.
    const std::string painted(test::between(game.printed(), "\"placed\": [", ","));
    ASSERT_NE(painted, "0") << "the script painted no tile";
    // No save file exists yet, so whatever the next start restores was written because of the
    // signal.
    ASSERT_FALSE(std::filesystem::exists(folder / "Data.dat"));

    EXPECT_EQ(test::exitCodeOf(game.signalAndWait(c.signal, deadline())), 0);
    const std::filesystem::path look = folder / "look.script";
    writeText(look, "frames 2\ndump\n");
    std::vector<std::string> lines;
    // No --level is passed this time: the program has to find its level in the folder as well as
    // the beads.
    ASSERT_EQ(
        runToEnd({BEADSHOP_APP, "--headless", "--data-dir", folder.path().string(), "--script", look.string()}, lines),
        0);
    EXPECT_EQ(std::string(test::between(dumpIn(lines), "\"placed\": [", ",")), painted)
        << "the next start restores what was painted";
  }
}

TEST(HostileEnvironment, AStopSignalEndsTheBotInsteadOfLeavingItWaitingForFramesThatNeverCome) {
  TemporaryFolder folder;
  // Fifty levels leave the bot far from done when its first line arrives, so the signal catches it
  // in the middle of its work.
  test::ChildProcess bot({BEADSHOP_APP, "--headless", "--data-dir", folder.path().string(), "--level", "1",
                          "--autoplay", "--levels", "50"},
                         true);
  ASSERT_TRUE(bot.readLines(1, deadline())) << "the first level was not won";
  // Stopping early is a clean end but not a success for the bot: it exits with 1, where a stopped
  // script run exits with 0.
  EXPECT_EQ(test::exitCodeOf(bot.signalAndWait(SIGTERM, deadline())), 1) << "not every level was played";
  EXPECT_NE(bot.printed().find("autoplay: the run was stopped"), std::string::npos) << bot.printed();
}

TEST(HostileEnvironment, FifosInPlaceOfTheSaveFileAndTheAnalyticsAreRefusedWithoutHanging) {
  TemporaryFolder folder;
  // A plain open of a FIFO blocks until its other end is opened, and here nobody opens it, so a
  // careless read or append would hang the run.
  for (const char* name : {"Data.dat", "analytics.jsonl"}) ASSERT_EQ(mkfifo((folder / name).c_str(), 0600), 0);
  const std::filesystem::path script = folder / "pause.script";
  // The pause makes the game save, so Data.dat is met twice, at loading and at saving, and each
  // has its own message below.
  writeText(script, "frames 2\npause\nframes 1\ndump\n");
  std::vector<std::string> args = headless(folder.path(), script);
  args.insert(args.end(), {"--level", "1"});
  std::vector<std::string> lines;
  ASSERT_EQ(runToEnd(args, lines), 0) << testing::PrintToString(lines);
  const std::string dump = dumpIn(lines);
  EXPECT_EQ(countContaining(dump, "Data.dat: is not a regular file"), 1) << dump;
  EXPECT_EQ(countContaining(dump, "Data.dat: not saved, it is a FIFO"), 1) << dump;
  EXPECT_EQ(countContaining(dump, "analytics.jsonl: is a FIFO, and only a regular file is appended to"), 1) << dump;
  for (const char* name : {"Data.dat", "analytics.jsonl"}) {
    struct stat status {};
    // lstat looks at the entry without opening it, so the check cannot block on the FIFO. A save
    // renamed over it would show as a regular file.
    ASSERT_EQ(lstat((folder / name).c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode)) << name << " was replaced";
  }
}

TEST(HostileEnvironment, TemporaryFilesAKilledRunLeftAreRemovedAtTheNextStart) {
  TemporaryFolder folder;
  writeText(folder / "Data.dat.4242-7.tmp", "half a save");
  writeText(folder / "_880x1000_TempPhoto.png.4242-8.tmp", "half a photo");
  // The leftovers must be in place before this line, since the game clears them while it starts.
  test::ScriptedGame game(folder.path());
  ASSERT_EQ(game.run("frames 1\n"), 0) << game.errors();
  EXPECT_FALSE(std::filesystem::exists(folder / "Data.dat.4242-7.tmp"));
  EXPECT_FALSE(std::filesystem::exists(folder / "_880x1000_TempPhoto.png.4242-8.tmp"));
  // One log line covers both files, with their number in it.
  EXPECT_TRUE(
      game.engine().log().contains(folder.path().string() + ": removed 2 temporary files left by an interrupted run"));
}

TEST(HostileEnvironment, ADataFolderPathWithAByteOfNoCharacterStillDumpsValidUtf8) {
  TemporaryFolder parent;
  // The byte 0xFF occurs nowhere in valid UTF-8, yet a Linux file name may hold it. The folder is
  // not made here, so the game also starts on one that does not exist yet.
  const std::filesystem::path folder = parent / "bead\xffshop";
  test::ScriptedGame game(folder);
  ASSERT_EQ(game.run("frames 2\ndump\n"), 0) << game.errors();
  const std::string dump = game.output();
  EXPECT_EQ(dump.find('\xff'), std::string::npos);
  // EF BF BD is U+FFFD, the replacement character, in UTF-8: the bad byte is replaced and the
  // letters around it stay.
  EXPECT_NE(dump.find("bead\xEF\xBF\xBDshop"), std::string::npos) << "the folder's path, as the save file logs it";
}

}  // namespace
