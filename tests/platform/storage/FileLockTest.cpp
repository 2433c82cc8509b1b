/*
 * Checks lock files against a real temporary folder. One test puts something other than a regular
 * file where the lock belongs and expects a refusal that names what is there; the other removes
 * the lock file or its folder under a living lock and calls renew() after each change. A second
 * acquire() from the same process serves as the probe, and it has to lose while the first lock is
 * held.
 */
#include "platform/storage/FileLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/TemporaryFolder.h"

namespace engine {
namespace {

using test::TemporaryFolder;

TEST(FileLockTest, OnlyARegularFileInTheLocksPlaceCanBeHeldAndNoneIsFollowedOrOpened) {
  TemporaryFolder folder;
  ASSERT_EQ(mkfifo((folder / "fifo.lock").c_str(), 0600), 0);
  // The link points at a name that does not exist, so an acquire that followed it while creating
  // the lock would leave "missing" behind for the existence check below.
  ASSERT_EQ(symlink((folder / "missing").c_str(), (folder / "link.lock").c_str()), 0);
  std::filesystem::create_directory(folder / "folder.lock");
  EXPECT_EQ(FileLock::acquire(folder / "fifo.lock").kind(), "a FIFO");
  EXPECT_EQ(FileLock::acquire(folder / "link.lock").kind(), "a symbolic link");
  EXPECT_EQ(FileLock::acquire(folder / "folder.lock").kind(), "a folder");
  for (const char* name : {"fifo.lock", "link.lock", "folder.lock"}) {
    EXPECT_EQ(FileLock::acquire(folder / name).state(), FileLock::State::NotAFile) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "missing")) << "the link was followed";

  const FileLock held = FileLock::acquire(folder / "running.lock");
  EXPECT_EQ(held.state(), FileLock::State::Held);
  EXPECT_EQ(FileLock::acquire(folder / "running.lock").state(), FileLock::State::HeldByAnother);
}

TEST(FileLockTest, RenewTakesARemovedLockAgainButGivesUpOneAnotherPutInItsPlace) {
  TemporaryFolder parent;
  const std::filesystem::path folder = parent / "data";
  const std::filesystem::path file = folder / "running.lock";
  std::filesystem::create_directory(folder);
  FileLock lock = FileLock::acquire(file);
  ASSERT_EQ(lock.state(), FileLock::State::Held);
  EXPECT_TRUE(lock.renew()) << "nothing changed";

  std::filesystem::remove(file);
  EXPECT_TRUE(lock.renew());
  EXPECT_EQ(FileLock::acquire(file).state(), FileLock::State::HeldByAnother) << "the file made again is locked";

  std::filesystem::remove_all(folder);
  EXPECT_TRUE(lock.renew());
  EXPECT_EQ(FileLock::acquire(file).state(), FileLock::State::HeldByAnother) << "the folder made again holds it";

  // Another copy that came and went leaves its own file: it may have written since.
  std::filesystem::remove(file);
  { const FileLock other = FileLock::acquire(file); }
  // The other lock ended with its block, so this refusal rests on the replaced file alone, not on
  // somebody still holding it.
  EXPECT_FALSE(lock.renew());
  EXPECT_EQ(lock.state(), FileLock::State::HeldByAnother);
  EXPECT_FALSE(lock.renew()) << "a lock given up stays so";
  EXPECT_EQ(FileLock::acquire(file).state(), FileLock::State::Held) << "and is no longer held";
}

}  // namespace
}  // namespace engine
