/*
 * Checks how the folder for saved data is chosen, opened and kept, and which names may be used for
 * files in it. Choosing takes the environment values as arguments and is tested with plain
 * strings; opening works on real temporary folders and reports trouble through a log. Only the
 * test that opens without a path touches the process's own environment.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/storage/DataFolder.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

using test::TemporaryFolder;
using test::writeText;

TEST(DataFolder, UserFolderFollowsXdgDataHomeThenHome) {
  struct Case {
    const char* name;
    const char* xdgDataHome;
    const char* home;
    std::optional<std::filesystem::path> expected;
  };
  // nullptr stands for a variable that is not set, an empty string for one set to nothing; both
  // are passed over in the same way.
  const Case cases[] = {
      {"XDG_DATA_HOME wins", "/data/home", "/home/ann", "/data/home/beadshop"},
      {"unset XDG_DATA_HOME", nullptr, "/home/ann", "/home/ann/.local/share/beadshop"},
      {"empty XDG_DATA_HOME", "", "/home/ann", "/home/ann/.local/share/beadshop"},
      {"relative XDG_DATA_HOME is ignored", "data", "/home/ann", "/home/ann/.local/share/beadshop"},
      {"nothing set", nullptr, nullptr, std::nullopt},
      {"empty HOME", nullptr, "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DataFolder::userFolder("beadshop", c.xdgDataHome, c.home), c.expected);
  }
  // Joined as it is, this name would climb out to /data/beadshop, so no folder is given.
  EXPECT_EQ(DataFolder::userFolder("../beadshop", "/data/home", "/home/ann"), std::nullopt);
}

TEST(DataFolder, OnlyPlainFileNamesAreAccepted) {
  struct Case {
    std::string name;
    bool plain;
  };
  // The last name passes its length, 3, because a plain literal would end at the zero byte and
  // test only the letter a.
  const Case cases[] = {
      {"Data.dat", true},
      {"_880x1000_TempPhoto.png", true},
      {"prefs.sqlite3", true},
      {"two..dots", true},
      {"", false},
      {".", false},
      {"..", false},
      {"/Data.dat", false},
      {"a/b", false},
      {"../Data.dat", false},
      {"a\\b", false},
      {std::string("a\0b", 3), false},
  };
  TemporaryFolder temporary;
  Log log;
  const std::optional<DataFolder> folder = DataFolder::open(temporary.path(), "beadshop", log);
  ASSERT_TRUE(folder);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DataFolder::isPlainFileName(c.name), c.plain);
    // None of these files exists: file() answers from the name alone and gives back the joined
    // path.
    const std::optional<std::filesystem::path> file = folder->file(c.name);
    EXPECT_EQ(file.has_value(), c.plain);
    if (file) {
      EXPECT_EQ(*file, temporary.path() / c.name);
    }
  }
}

TEST(DataFolder, OpenCreatesAMissingFolderAndItsParents) {
  TemporaryFolder temporary;
  Log log;
  const std::optional<DataFolder> folder = DataFolder::open(temporary / "a" / "b", "beadshop", log);
  ASSERT_TRUE(folder);
  EXPECT_EQ(folder->path(), temporary / "a" / "b");
  EXPECT_TRUE(std::filesystem::is_directory(folder->path()));
  EXPECT_TRUE(log.lines().empty());
}

TEST(DataFolder, OpenWithoutAFolderUsesTheUserFolder) {
  TemporaryFolder temporary;
  const char* previous = std::getenv("XDG_DATA_HOME");
  // Copied into a string because setenv may invalidate the pointer from getenv. An optional keeps
  // unset apart from set but empty, so each is put back as it was.
  const std::optional<std::string> saved = previous != nullptr ? std::optional<std::string>(previous) : std::nullopt;
  setenv("XDG_DATA_HOME", temporary.path().c_str(), 1);

  Log log;
  const std::optional<DataFolder> folder = DataFolder::open({}, "beadshop", log);

  // Put back before the first ASSERT, which would return from the test and leave the variable
  // changed for later ones.
  if (saved) {
    setenv("XDG_DATA_HOME", saved->c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  ASSERT_TRUE(folder);
  EXPECT_EQ(folder->path(), temporary / "beadshop");
  EXPECT_TRUE(std::filesystem::is_directory(temporary / "beadshop"));
}

TEST(DataFolder, AFileInThePlaceOfTheFolderIsRefusedWithOneLine) {
  TemporaryFolder temporary;
  writeText(temporary / "taken", "a file");
  Log log;
  EXPECT_FALSE(DataFolder::open(temporary / "taken", "beadshop", log));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines().front().level, LogLevel::Error);
  EXPECT_NE(log.lines().front().text.find((temporary / "taken").string()), std::string::npos);
}

TEST(DataFolder, AFolderRemovedWhileRunningIsMadeAgainWithOneLine) {
  TemporaryFolder parent;
  Log log;
  const std::optional<DataFolder> folder = DataFolder::open(parent / "data", "beadshop", log);
  ASSERT_TRUE(folder);
  folder->remakeIfRemoved(log);
  EXPECT_TRUE(log.lines().empty()) << "a folder that is there needs nothing";

  std::filesystem::remove_all(folder->path());
  folder->remakeIfRemoved(log);
  EXPECT_TRUE(std::filesystem::is_directory(folder->path()));
  // Still one line in total, as the call made while the folder existed added none.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines().front().text.find("made it again"), std::string::npos) << log.lines().front().text;
}

}  // namespace
}  // namespace engine
