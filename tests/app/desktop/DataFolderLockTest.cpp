// One copy of the real program per data folder, whatever is done to the lock file that says so:
// something else in its place is a refusal, a lock or folder removed while the game runs is taken
// again, and a copy that finds another one in its folder stops saving rather than overwrite it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/storage/PreferenceKeys.h"
#include "support/ChildProcess.h"
#include "support/ProgramRuns.h"
#include "support/TemporaryFolder.h"

namespace {

namespace keys = game::keys;
using engine::test::TemporaryFolder;
using engine::test::writeText;

std::vector<std::string> bot(const std::filesystem::path& folder) {
  // More levels than a test waits for: it stops the bot itself.
  return {BEADSHOP_APP, "--headless", "--data-dir", folder.string(), "--autoplay", "--levels", "1000"};
}

int storedInt(const test::Prefs& prefs, std::string_view key) {
  const auto found = prefs.find(key);
  return found != prefs.end() && std::holds_alternative<int>(found->second) ? std::get<int>(found->second) : -1;
}

TEST(DataFolderLock, SomethingOtherThanAFileWhereTheLockBelongsIsARefusalWithOneLine) {
  struct Case {
    const char* kind;
    std::function<int(const std::filesystem::path& lock, const std::filesystem::path& elsewhere)> make;
  };
  const Case cases[] = {
      {"a FIFO", [](const auto& lock, const auto&) { return mkfifo(lock.c_str(), 0600); }},
      {"a device", [](const auto& lock, const auto&) { return mknod(lock.c_str(), S_IFCHR | 0600, makedev(1, 3)); }},
      {"a symbolic link",
       [](const auto& lock, const auto& elsewhere) {
         writeText(elsewhere, "");
         return symlink(elsewhere.c_str(), lock.c_str());
       }},
      {"a symbolic link",
       [](const auto& lock, const auto& elsewhere) { return symlink(elsewhere.c_str(), lock.c_str()); }},
      {"a folder", [](const auto& lock, const auto&) { return mkdir(lock.c_str(), 0700); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    TemporaryFolder folder;
    TemporaryFolder scratch;
    const std::filesystem::path lock = folder / "running.lock";
    if (c.make(lock, scratch / "elsewhere.lock") != 0) {
      ASSERT_EQ(errno, EPERM) << "cannot make " << c.kind;
      std::cout << "skipped " << c.kind << ": making one needs root\n";
      continue;
    }
    const std::filesystem::path script = scratch / "earn.script";
    writeText(script, "call GameManager.updateMoney 1000\nframes 2\n");
    std::vector<std::string> lines;
    EXPECT_EQ(test::runToEnd(test::headless(folder.path(), script), lines), 2);
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
    EXPECT_EQ(lines[0], "beadshop: " + lock.string() + ": is " + c.kind +
                            " where the lock file belongs, so the game cannot tell whether another copy runs on "
                            "this data folder; remove it to play");
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.sqlite3")) << "the refused copy played";
  }
}

// What is done to the data folder of a running copy.
struct Removal {
  const char* name;
  std::function<void(const std::filesystem::path& folder)> remove;
};
const Removal kRemovals[] = {
    {"the lock file removed", [](const auto& folder) { std::filesystem::remove(folder / "running.lock"); }},
    {"the data folder removed and made again",
     [](const auto& folder) {
       std::filesystem::remove_all(folder);
       std::filesystem::create_directory(folder);
     }},
};

// Waits for the bot's first won level, then stops it while `removal` takes its lock or folder.
void pauseAfterAWinAndRemove(test::ChildProcess& bot, const Removal& removal, const std::filesystem::path& folder) {
  ASSERT_TRUE(bot.readLines(1, test::programDeadline())) << bot.printed();
  bot.signal(SIGSTOP);
  removal.remove(folder);
}

TEST(DataFolderLock, ALockOrFolderRemovedWhileTheGameRunsIsTakenAgainAtTheNextWrite) {
  for (const Removal& removal : kRemovals) {
    SCOPED_TRACE(removal.name);
    TemporaryFolder folder;
    TemporaryFolder scratch;
    test::ChildProcess first(bot(folder.path()), true);
    ASSERT_NO_FATAL_FAILURE(pauseAfterAWinAndRemove(first, removal, folder.path()));
    first.signal(SIGCONT);
    // Each won level stores the next one: at least one write after the removal.
    ASSERT_TRUE(first.readLines(3, test::programDeadline())) << first.printed();

    struct stat status {};
    ASSERT_EQ(lstat((folder / "running.lock").c_str(), &status), 0) << "the lock was not made again";
    EXPECT_TRUE(S_ISREG(status.st_mode));
    const std::filesystem::path script = scratch / "earn.script";
    writeText(script, "call GameManager.updateMoney 100000\nframes 2\n");
    std::vector<std::string> lines;
    EXPECT_EQ(test::runToEnd(test::headless(folder.path(), script), lines), 2) << testing::PrintToString(lines);

    EXPECT_EQ(test::exitCodeOf(first.signalAndWait(SIGTERM, test::programDeadline())), 1);
    EXPECT_EQ(first.printed().find("beadshop:"), std::string::npos) << first.printed();
    EXPECT_LT(storedInt(test::storedPrefs(folder.path(), scratch.path()), keys::TOTALMONEY), 100000);
  }
}

TEST(DataFolderLock, ACopyThatFindsAnotherOneInItsFolderStopsSavingWithOneLineInsteadOfOverwritingIt) {
  for (const Removal& removal : kRemovals) {
    SCOPED_TRACE(removal.name);
    TemporaryFolder folder;
    TemporaryFolder scratch;
    test::ChildProcess first(bot(folder.path()), true);
    ASSERT_NO_FATAL_FAILURE(pauseAfterAWinAndRemove(first, removal, folder.path()));

    // A second copy starts in the gap and holds the folder while the first one wins on.
    const std::filesystem::path script = scratch / "earn.script";
    writeText(script, "call GameManager.updateMoney 100000\ndump\nwait 100000\n");
    test::ChildProcess second(test::headless(folder.path(), script), true);
    ASSERT_TRUE(second.readLines(1, test::programDeadline())) << second.printed();
    ASSERT_TRUE(second.printed().starts_with("{\"t\": ")) << second.printed();
    first.signal(SIGCONT);
    const std::size_t firstLines =
        static_cast<std::size_t>(std::count(first.printed().begin(), first.printed().end(), '\n'));
    ASSERT_TRUE(first.readLines(firstLines + 2, test::programDeadline())) << first.printed();
    EXPECT_EQ(test::exitCodeOf(second.signalAndWait(SIGTERM, test::programDeadline())), 0);
    EXPECT_EQ(test::exitCodeOf(first.signalAndWait(SIGTERM, test::programDeadline())), 1);

    EXPECT_EQ(test::countContaining(first.printed(),
                                    "beadshop: another copy of the game has taken over the data "
                                    "folder " +
                                        folder.path().string() + "; this one stops saving"),
              1)
        << first.printed();
    const int stored = storedInt(test::storedPrefs(folder.path(), scratch.path()), keys::TOTALMONEY);
    EXPECT_GE(stored, 100000) << "the first copy overwrote the second one's coins";
  }
}

}  // namespace
