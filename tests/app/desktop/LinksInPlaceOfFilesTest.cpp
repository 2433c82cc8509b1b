// Links and other things that are not files where the game keeps its files: none is followed, read
// or written through, each is refused with one line, and none is ever deleted.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "app/scenario/Autoplay.h"
#include "game/flow/GameManager.h"
#include "game/storage/CustomOrder.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/storage/PreferenceStore.h"
#include "support/ScriptedGame.h"
#include "support/TemporaryFolder.h"

namespace {

using engine::test::readText;
using engine::test::TemporaryFolder;
using engine::test::writeText;

// Counts lines, not occurrences; the tests expect exactly 1, so a refusal that is logged again and
// again fails as well as one that is not logged.
int linesContaining(const engine::Log& log, std::string_view part) {
  int count = 0;
  for (const engine::LogLine& line : log.lines()) count += line.text.find(part) != std::string::npos;
  return count;
}

// What lies at `path` without following a link: its type bits.
mode_t typeAt(const std::filesystem::path& path) {
  struct stat status {};
  // 0 stands for nothing there, which is no file type, so a deleted entry never compares equal to
  // the type it had before.
  return lstat(path.c_str(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// The game under test runs in data, while elsewhere holds what the links point to. Both are fresh
// for each test, so a change in elsewhere after the setup can only have come through a link.
class LinksInPlaceOfFiles : public ::testing::Test {
 protected:
  TemporaryFolder data;
  TemporaryFolder elsewhere;
};

TEST_F(LinksInPlaceOfFiles, APreferenceDatabaseLinkIsNeitherWrittenThroughNorMadeAtItsTarget) {
  // A database of the player's, earned elsewhere.
  { test::ScriptedGame(elsewhere.path()).run("call GameManager.updateMoney 3000\nframes 2\n"); }
  const std::filesystem::path target = elsewhere / "prefs.sqlite3";
  // Read after the game that earned the coins is gone: it was a temporary in its own block, so it
  // no longer has the database open.
  const std::string before = readText(target);
  const std::filesystem::path missing = elsewhere / "nowhere.sqlite3";
  // The existing target shows whether a link is read or written through, the missing one whether
  // opening the link makes a database where it points.
  for (const std::filesystem::path& pointee : {target, missing}) {
    SCOPED_TRACE(pointee.filename().string());
    const std::filesystem::path link = data / "prefs.sqlite3";
    // Removes the link of the round before and not the database it points to; in the first round
    // there is nothing to remove, which is no error.
    std::filesystem::remove(link);
    std::filesystem::create_symlink(pointee, link);
    test::ScriptedGame game(data.path());
    ASSERT_EQ(game.run("call GameManager.updateMoney 5\nframes 2\n"), 0) << game.errors();
    // The game still plays and counts without its database. Had it read the 3000 coins behind the
    // link, the sum would be at least 3005.
    EXPECT_EQ(game.engine().services().get<engine::PreferenceStore>().getInt(game::keys::TOTALMONEY), 5)
        << "nothing was read through the link";
    EXPECT_EQ(
        linesContaining(game.engine().log(),
                        link.string() + ": is a symbolic link, which is not followed; progress is not being saved"),
        1);
    EXPECT_EQ(typeAt(link), S_IFLNK);
  }
  EXPECT_TRUE(readText(target) == before) << "the link was written through";
  // The status is taken without following links, so even a dangling link left at this path would
  // count as something made there.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(missing))) << "a database was made outside";
}

TEST_F(LinksInPlaceOfFiles, ACustomOrderOrSaveFileLinkIsNotRead) {
  struct Case {
    const char* name;
    std::string_view file;
    // A function, so that the content is made only when its case runs; the save file needs a whole
    // game played first.
    std::function<std::string()> content;
  };
  const Case cases[] = {
      {"the waiting order", game::kCustomOrderFile,
       [] { return readText(std::filesystem::path(BEADSHOP_SOURCE_DIR) / "content/levels/level05.toml"); }},
      {"the save file", "Data.dat", [&] {
         // A save of level 1 with a bead placed, from a run on another folder.
         app::AppOptions options;
         // The same level as the game under test plays, so the painted bead would show in that
         // game's dump if the save were read.
         options.level = 1;
         test::ScriptedGame painter(elsewhere.path(), options);
         painter.run(
             "wait 1\nclick StartingRoomManager.OkButtonAssignTask\nwait 1\nwalkto LevelManager.MachineList[0]\n"
             "wait 1.5\nwalkto DesignManager.colorTile[0].alphabetList[0]\nframes 1\npause\nframes 1\n");
         return readText(elsewhere / "Data.dat");
       }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path target = elsewhere / "target";
    // The target holds content the game could really use, so its absence from the game shows that
    // the link was refused and not that the data was bad.
    writeText(target, c.content());
    // With an empty target the checks below would pass without proving anything.
    ASSERT_FALSE(readText(target).empty());
    const std::filesystem::path link = data / c.file;
    std::filesystem::create_symlink(target, link);
    app::AppOptions options;
    options.level = 1;
    test::ScriptedGame game(data.path(), options);
    ASSERT_EQ(game.run("frames 2\ndump\n"), 0) << game.errors();
    EXPECT_FALSE(game::GameManager::Inst->PlayingCustomOrder());
    // The dump lists the placed beads by colour; the painter placed one of the first colour, so an
    // applied save would not start with 0.
    EXPECT_NE(game.output().find("\"placed\": [0, 0"), std::string::npos) << "the save was applied";
    EXPECT_EQ(
        linesContaining(game.engine().log(), link.string() + ": is a symbolic link, and only a regular file is read"),
        1);
    // Takes away the link alone, so that the next case meets only its own.
    std::filesystem::remove(link);
  }
}

TEST_F(LinksInPlaceOfFiles, NothingButAFileTheGameWroteIsDeletedWhenALevelIsWonOrAtTheStart) {
  struct Case {
    const char* name;
    // Returns 0 on success and sets errno on failure, as the system calls used below do.
    std::function<int(const std::filesystem::path&)> make;
  };
  const std::filesystem::path target = elsewhere / "kept.txt";
  writeText(target, "kept");
  const Case cases[] = {
      {"a FIFO", [](const auto& path) { return mkfifo(path.c_str(), 0600); }},
      {"a device", [](const auto& path) { return mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)); }},
      {"a link", [&](const auto& path) { return symlink(target.c_str(), path.c_str()); }},
      {"a dangling link", [&](const auto& path) { return symlink((elsewhere / "none").c_str(), path.c_str()); }},
      {"an empty folder", [](const auto& path) { return mkdir(path.c_str(), 0700); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryFolder folder;
    const std::filesystem::path save = folder / "Data.dat";
    // Has the form of a temporary file left by an earlier write of Data.dat, the kind of name a
    // clean-up at the start would look for.
    const std::filesystem::path temporary = folder / "Data.dat.4242-7.tmp";
    // Stops at the first failure, so errno belongs to the call that failed. Only a lack of
    // permission skips the case; another error fails the test.
    if (c.make(save) != 0 || c.make(temporary) != 0) {
      ASSERT_EQ(errno, EPERM) << "cannot make " << c.name;
      std::cout << "skipped " << c.name << ": making one needs root\n";
      continue;
    }
    // One type serves for both paths, since the same maker made them. It is taken before the game
    // starts, as the game might already delete at its start.
    const mode_t type = typeAt(save);
    app::AppOptions options;
    options.level = 1;
    test::ScriptedGame game(folder.path(), options);
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(app::runAutoplay(game.app(), 1, out, err), 0) << err.str();
    // Level 2 being current proves that level 1 was really won, so the moment at which a save is
    // deleted did come.
    EXPECT_EQ(game.engine().services().get<engine::PreferenceStore>().getInt(game::keys::CURRENTLEVEL), 2);
    EXPECT_EQ(typeAt(save), type) << "Data.dat was deleted or replaced at the win";
    EXPECT_EQ(typeAt(temporary), type) << "a temporary file's name is not enough to be deleted";
  }
  // The target is shared by all the cases and lies outside the game's folder, so this also catches
  // a write or a deletion through the link.
  EXPECT_EQ(readText(target), "kept");
}

}  // namespace
