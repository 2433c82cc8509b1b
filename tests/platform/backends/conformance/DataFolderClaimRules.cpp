/*
 * Runs one set of rules against each way of claiming the data folder that is handed in as a test
 * parameter: the first claim creates the folder and holds it, a second process is refused, and a
 * released claim is free again. Rivals run in a child process that reports its FileLock::State as
 * an exit code. A claim lasts as long as the ClaimOutcome carrying its `hold`, so the scope of
 * each `first` variable decides when the folder is free.
 */
#include "platform/backends/conformance/DataFolderClaimRules.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>

#include "support/ChildProcess.h"
#include "support/Unprivileged.h"

namespace engine::conformance {

std::optional<FileLock::State> DataFolderClaimRules::claimInAnotherProcess() {
  // A copy of this process, so the claim under test runs there as it does here; it reports
  // through its exit code.
  ::test::ChildProcess other([this] { return static_cast<int>(claim().state); });
  EXPECT_TRUE(other.started());
  // The deadline is on the steady clock, which a change of the system time does not move.
  const int code = ::test::exitCodeOf(other.waitForEnd(std::chrono::steady_clock::now() + std::chrono::seconds(20)));
  // Only an exit code equal to one of the four states counts. Any other code falls through to the
  // failure below and gives nullopt, which equals no state in the callers' comparisons.
  for (const FileLock::State state : {FileLock::State::Held, FileLock::State::HeldByAnother, FileLock::State::NotAFile,
                                      FileLock::State::Unavailable}) {
    if (code == static_cast<int>(state)) return state;
  }
  ADD_FAILURE() << "the other process ended with " << code;
  return std::nullopt;
}

namespace {

TEST_P(DataFolderClaimRules, TheFirstClaimMakesTheFolderAndHoldsIt) {
  const ClaimOutcome first = claim();
  EXPECT_EQ(first.state, FileLock::State::Held);
  EXPECT_TRUE(std::filesystem::is_directory(folder_));
}

TEST_P(DataFolderClaimRules, ASecondCopyIsRefusedWhileTheFirstHoldsTheFolder) {
  const ClaimOutcome first = claim();
  ASSERT_EQ(first.state, FileLock::State::Held);
  EXPECT_EQ(claimInAnotherProcess(), FileLock::State::HeldByAnother);
}

TEST_P(DataFolderClaimRules, AReleasedClaimCanBeTakenAgain) {
  {
    const ClaimOutcome first = claim();
    ASSERT_EQ(first.state, FileLock::State::Held);
  }
  EXPECT_EQ(claimInAnotherProcess(), FileLock::State::Held);
  // The other process held it until it ended.
  EXPECT_EQ(claim().state, FileLock::State::Held);
}

TEST_P(DataFolderClaimRules, AFolderNobodyCanWriteIsUnavailableNotHeld) {
  using std::filesystem::perms;
  struct Case {
    const char* name;
    std::function<void()> makeUnwritable;
  };
  const Case cases[] = {
      {"a read-only folder",
       [this] {
         std::filesystem::create_directories(folder_);
         std::filesystem::permissions(folder_, perms::owner_read | perms::owner_exec);
       }},
      {"a file in the folder's place", [this] { test::writeText(folder_, "not a folder"); }},
  };
  // Root writes into a read-only folder all the same.
  ::test::runUnprivileged({parent_.path()}, [&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      c.makeUnwritable();
      // The temporary outcome dies with this statement, so its hold does not outlive the folder
      // removed below.
      EXPECT_EQ(claim().state, FileLock::State::Unavailable);
      // Owner rights come back first, because remove_all cannot delete the contents of a folder it
      // may not write to.
      std::filesystem::permissions(folder_, perms::owner_all);
      std::filesystem::remove_all(folder_);
    }
  });
}

TEST_P(DataFolderClaimRules, SomethingOtherThanAFileWhereTheLockBelongsIsNotAFileNorHeld) {
  // A directory takes the lock's name here; the call makes the data folder on the way.
  std::filesystem::create_directories(folder_ / "running.lock");
  EXPECT_EQ(claim().state, FileLock::State::NotAFile);
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "running.lock")) << "what was there stays";
}

}  // namespace
}  // namespace engine::conformance
